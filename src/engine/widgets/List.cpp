/*
 * Changes of size or children only request an arrangement from the scene; Arrange then sizes,
 * measures and places the active children in that order.
 */
#include "engine/widgets/List.h"

#include "engine/layout/Binder.h"
#include "engine/scene/Scene.h"

void List::Bind(Binder& binder) {
    BIND(horizontal, gap, padding);
    binder.Choice(pack, "pack", {"start", "center", "end", "fill"});
    if (pack == Pack::Start) GetNode().PreferContentSize(horizontal ? 0 : 1);
    bound_ = true;
    OnChildrenChanged();
}

void List::OnChildrenChanged() {
    if (bound_) Scene::Current().RequestArrange(*this);
}

void List::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> items = node.Children();
    std::erase_if(items, [](Node* child) { return !child->IsActive(); });
    const int axis = horizontal ? 0 : 1;
    const auto place = horizontal ? &Node::SetLocalX : &Node::SetLocalY;
    const auto resize = horizontal ? &Node::SetWidth : &Node::SetHeight;

    const float spacing = 2 * padding + (items.empty() ? 0 : gap * (items.size() - 1));
    float length = spacing;
    for (Node* item : items) {
        (item->*place)(0);  // from here on its length no longer follows the list's
        if (pack == Pack::Fill) (item->*resize)((node.Size()[axis] - spacing) / items.size());
        length += item->Size()[axis];
    }
    // The content size is set before the spare length is read, because it can change the node's
    // own size.
    Vec2 content = node.Size();
    content[axis] = length;
    node.SetContentSize(content);

    const float spare = node.Size()[axis] - length;
    // For a length of 300, padding 10, gap 20 and two items of 50, the items take 140 and 160 is
    // spare. Centred, `along` starts at 10 - 150 + 80 = -60, which puts the centres at -35 and 35.
    float along = padding - node.Size()[axis] / 2 + (pack == Pack::Centre ? spare / 2 : pack == Pack::End ? spare : 0);
    for (Node* item : items) {
        // Local y runs up, so a vertical list negates the centre to go downwards.
        const float centre = along + item->Size()[axis] / 2;
        (item->*place)(horizontal ? centre : -centre);
        along += item->Size()[axis] + gap;
    }
}
