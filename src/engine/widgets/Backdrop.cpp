#include "engine/widgets/Backdrop.h"

#include <cstdint>
#include <ranges>

#include "engine/Game.h"
#include "engine/draw/Look.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Motion.h"

namespace {

// The real step at which a dim was last hidden.
struct LastDim {
    std::int64_t hiddenAt = -1;
};

bool ShowsABackdrop(const Node& node) {
    if (!node.IsShown()) return false;
    if (node.Get<Backdrop>()) return true;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (ShowsABackdrop(node.Child(i))) return true;
    }
    return false;
}

}  // namespace

void Backdrop::OnEnable() {
    const auto others = Game::Current().Root().GetAll<Backdrop>();
    const bool dimmed = std::ranges::any_of(
        others, [this](const Backdrop* other) { return other != this && other->GetNode().IsShown(); });
    const bool replaced = Game::Current().Own<LastDim>().hiddenAt == Clock::RealSteps();
    // Its own entrance has begun by now: the Motion stands before it on the node.
    if (Motion* motion = GetNode().Get<Motion>(); motion && (dimmed || replaced)) motion->SkipEntrance();
}

void Backdrop::OnDisable() {
    Game::Current().Own<LastDim>().hiddenAt = Clock::RealSteps();
}

// Children are drawn after their parent and in their order, so what is drawn later lies in the later siblings of
// this node and of each node above it.
bool Backdrop::Covered() const {
    for (const Node* node = &GetNode(); node->Parent(); node = node->Parent()) {
        const Node& parent = *node->Parent();
        bool after = false;
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            const Node& sibling = parent.Child(i);
            if (after && ShowsABackdrop(sibling)) return true;
            after = after || &sibling == node;
        }
    }
    return false;
}

void Backdrop::Decorate(Look& look) const {
    if (Covered()) look.opacity = 0;
}
