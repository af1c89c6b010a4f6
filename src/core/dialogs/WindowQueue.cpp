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

// No press is down, and none has begun or ended for kTouchCalmSeconds.
bool WindowQueue::FingerCalm() {
    const Input& input = Game::Current().Own<Input>();
    return !input.Down() && Clock::RealSteps() - input.LastTouchStep() >= Clock::StepsIn(kTouchCalmSeconds);
}

bool WindowQueue::Calm() const {
    return FingerCalm() && Clock::RealSteps() - windowSeenAt_ > Clock::StepsIn(kWindowCalmSeconds);
}

void WindowQueue::Offer(Component& owner, std::function<void()> open) {
    WindowQueue* queue = Instance.Get();
    if (!queue) return open();
    if (queue->waiting_.empty() && !AWindowIsOpen() && queue->Calm()) return open();
    queue->waiting_.push_back({&owner, std::move(open)});
}

void WindowQueue::OfferAwayFromFinger(Component& owner, std::function<void()> open) {
    WindowQueue* queue = Instance.Get();
    if (!queue) return open();
    if (queue->waitingForFinger_.empty() && FingerCalm()) return open();
    queue->waitingForFinger_.push_back({&owner, std::move(open)});
}

void WindowQueue::Withdraw(const Component& owner) {
    if (WindowQueue* queue = Instance.Get()) {
        for (std::vector<Waiting>* list : {&queue->waiting_, &queue->waitingForFinger_}) {
            std::erase_if(*list, [&](const Waiting& waiting) { return waiting.owner.Get() == &owner; });
        }
    }
}

// One a step: the window that it opens keeps the next waiting until that one closes and the calm has passed again.
void WindowQueue::LateUpdate() {
    for (std::vector<Waiting>* list : {&waiting_, &waitingForFinger_}) {
        std::erase_if(*list, [](const Waiting& waiting) { return !waiting.owner || !waiting.owner->IsShown(); });
    }
    if (FingerCalm()) {
        // Taken out first, since what one opens may offer again.
        std::vector<Waiting> due = std::move(waitingForFinger_);
        waitingForFinger_.clear();
        for (Waiting& waiting : due) waiting.open();
    }
    if (AWindowIsOpen()) windowSeenAt_ = Clock::RealSteps();
    if (waiting_.empty() || !Calm()) return;
    const std::function<void()> open = std::move(waiting_.front().open);
    waiting_.erase(waiting_.begin());
    open();
}
