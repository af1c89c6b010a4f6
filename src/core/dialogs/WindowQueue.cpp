#include "core/dialogs/WindowQueue.h"

#include "engine/Game.h"
#include "engine/input/Input.h"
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

bool WindowQueue::Calm() const {
    const Input& input = Game::Current().Own<Input>();
    const std::int64_t now = Clock::RealSteps();
    return !input.Down() && now - input.LastTouchStep() >= Clock::StepsIn(kTouchCalmSeconds) &&
           now - windowSeenAt_ > Clock::StepsIn(kWindowCalmSeconds);
}

void WindowQueue::Offer(Component& owner, std::function<void()> open) {
    WindowQueue* queue = Instance.Get();
    if (!queue) return open();
    if (queue->waiting_.empty() && !AWindowIsOpen() && queue->Calm()) return open();
    queue->waiting_.push_back({&owner, std::move(open)});
}

void WindowQueue::Withdraw(const Component& owner) {
    if (WindowQueue* queue = Instance.Get()) {
        std::erase_if(queue->waiting_, [&](const Waiting& waiting) { return waiting.owner.Get() == &owner; });
    }
}

// One a step: the window that it opens keeps the next waiting until that one closes and the calm has passed again.
void WindowQueue::LateUpdate() {
    std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.owner || !waiting.owner->IsShown(); });
    if (AWindowIsOpen()) windowSeenAt_ = Clock::RealSteps();
    if (waiting_.empty() || !Calm()) return;
    const std::function<void()> open = std::move(waiting_.front().open);
    waiting_.erase(waiting_.begin());
    open();
}
