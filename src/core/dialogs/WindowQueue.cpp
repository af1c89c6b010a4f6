#include "core/dialogs/WindowQueue.h"

#include "engine/Game.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"

namespace {

constexpr std::string_view kWindowTag = "Window";

bool ShowsAWindow(const Node& node) {
    if (node.tag == kWindowTag) return true;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive() && ShowsAWindow(node.Child(i))) return true;
    }
    return false;
}

// Every window of the game's own is tagged; the tutorial's pages that wait for the player hold the pause instead.
bool AWindowIsOpen() {
    return Clock::Paused() || ShowsAWindow(Game::Current().Root());
}

}  // namespace

void WindowQueue::Offer(Component& owner, std::function<void()> open) {
    WindowQueue* queue = Instance.Get();
    if (!queue || (queue->waiting_.empty() && !AWindowIsOpen())) return open();
    queue->waiting_.push_back({&owner, std::move(open)});
}

// One a step: the window that it opens keeps the next waiting until that one closes.
void WindowQueue::LateUpdate() {
    std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.owner || !waiting.owner->IsShown(); });
    if (waiting_.empty() || AWindowIsOpen()) return;
    const std::function<void()> open = std::move(waiting_.front().open);
    waiting_.erase(waiting_.begin());
    open();
}
