/*
 * Walks a node tree depth first and lists its active nodes with the look each inherits, a parent
 * before its children. Gather works out the children's looks, and Visit sorts them and descends.
 * Painting also applies opacity, glow and decorations; the order for taps leaves them out.
 */
#include "engine/draw/PaintOrder.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class Walk {
public:
    Walk(Node& root, bool painting) : painting_(painting) {
        Scene::Current().SettleLayout();
        // The root starts from a default look; its own transform and opacity are not applied.
        Visit({&root, {}});
    }

    std::vector<PlacedNode> order;

private:
    struct Child {
        PlacedNode placed;
        float y;
    };

    void Visit(const PlacedNode& placed) {
        order.push_back(placed);
        if (placed.node->ChildCount() == 0) return;
        std::vector<Child> children;
        Gather(placed, children);
        // Lower z comes first, then, if sorted by y, the greater y: 300 is painted before 100.
        // Ties keep their child order.
        const auto key = [byY = placed.node->sortsByY](const Child& child) {
            return std::pair(child.placed.node->z, byY ? -child.y : 0);
        };
        if (!std::ranges::is_sorted(children, {}, key)) std::ranges::stable_sort(children, {}, key);
        for (const Child& child : children) Visit(child.placed);
    }

    void Gather(const PlacedNode& parent, std::vector<Child>& children) {
        const Node& above = *parent.node;
        Look inherited = parent.look;
        // The clip narrows for the children alone, as the node's own look is already listed.
        if (above.clips) {
            const Transform& at = inherited.transform;
            inherited.clip = inherited.clip.Within(Rect::Around(at.position, glm::abs(above.Size() * at.scale)));
        }
        for (size_t i = 0; i < above.ChildCount(); ++i) {
            Node& node = above.Child(i);
            if (!node.IsActive()) continue;
            Look look = inherited;
            look.transform = look.transform.Then(node.LocalTransform());
            const float y = look.transform.position.y;  // before any bobbing
            // An invisible node is left out with everything below it.
            if (painting_ && !Dress(node, look)) continue;
            // A sorting node inside another is listed at once, and its children join the outer
            // list, so that both groups interleave by y.
            if (above.sortsByY && node.sortsByY) {
                order.push_back({&node, look});
                Gather({&node, look}, children);
            } else {
                children.push_back({{&node, look}, y});
            }
        }
    }

    static bool Dress(const Node& node, Look& look) {
        look.opacity *= node.opacity;
        look.glow += node.glow;
        for (const auto& component : node.Components()) component->Decorate(look);
        return look.opacity > 0;
    }

    bool painting_;
};

}  // namespace

std::vector<PlacedNode> TapOrder(Node& root) {
    return Walk(root, false).order;
}

std::vector<PlacedNode> PaintOrder(Node& root) {
    return Walk(root, true).order;
}
