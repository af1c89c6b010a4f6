#include "engine/widgets/Backdrop.h"

#include "engine/draw/Look.h"
#include "engine/scene/Node.h"

namespace {

bool ShowsABackdrop(const Node& node) {
    if (!node.IsShown()) return false;
    if (node.Get<Backdrop>()) return true;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (ShowsABackdrop(node.Child(i))) return true;
    }
    return false;
}

}  // namespace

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
