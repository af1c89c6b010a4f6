/*
 * Places and sizes nodes. Place drops the gaps of an axis, so a position given by hand lasts,
 * while the size setters keep the gaps and leave it to Resize to work the position out again.
 * Resize passes a changed size down to the children and reports it to the parent's components.
 * Reading a position lets the scene settle its layout first.
 */
#include "engine/scene/Node.h"

#include <glm/common.hpp>

#include "engine/scene/Scene.h"

Vec2 Node::LocalPosition() const {
    Scene::Current().SettleLayout();
    return local_.position;
}

void Node::Place(int axis, float position) {
    Anchor& anchor = anchors_[axis];
    // An axis that took its size from the parent keeps the size it has now.
    anchor = {.size = anchor.size == Anchor::Size::Parent ? Anchor::Size::Fixed : anchor.size};
    local_.position[axis] = position;
}

void Node::SetLocalPosition(Vec2 position) {
    Place(0, position.x);
    Place(1, position.y);
}

void Node::SetLocalX(float x) {
    Place(0, x);
}

void Node::SetLocalY(float y) {
    Place(1, y);
}

void Node::SetCanvasPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->CanvasTransform().Undo(position) : position);
}

Transform Node::CanvasTransform() const {
    Scene::Current().SettleLayout();
    Transform transform = local_;
    // Each parent's transform goes around what is gathered so far, so the walk must run upwards.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->local_ != Transform{}) transform = above->local_.Then(transform);
    }
    return transform;
}

Rect Node::CanvasRect() const {
    const Transform transform = CanvasTransform();
    return Rect::Around(transform.position, glm::abs(size_ * transform.scale));
}

void Node::SetSize(Vec2 size) {
    anchors_[0].size = anchors_[1].size = Anchor::Size::Fixed;
    Resize(size);
}

void Node::SetWidth(float width) {
    anchors_[0].size = Anchor::Size::Fixed;
    Resize({width, size_.y});
}

void Node::SetHeight(float height) {
    anchors_[1].size = Anchor::Size::Fixed;
    Resize({size_.x, height});
}

void Node::SetAnchor(int axis, const Anchor& anchor) {
    anchors_[axis] = anchor;
    Resize(size_);
}

void Node::PreferContentSize(int axis) {
    Anchor& anchor = anchors_[axis];
    // With both gaps given the layout already settles the size, so the content has no say.
    if (anchor.size == Anchor::Size::Parent && !(anchor.low && anchor.high)) anchor.size = Anchor::Size::Content;
}

void Node::SetContentSize(Vec2 size) {
    for (const int axis : {0, 1}) {
        if (anchors_[axis].size != Anchor::Size::Content) size[axis] = size_[axis];
    }
    Resize(size);
}

void Node::Resize(Vec2 wanted) {
    for (int axis = 0; parent_ && axis < 2; ++axis) {
        const auto& [low, high, sizing] = anchors_[axis];
        const float room = parent_->size_[axis];
        // In a parent 200 wide, gaps of 10 and 30 give a width of 160 and a position of -10, so
        // the node spans -90 to 70.
        if (sizing == Anchor::Size::Parent) wanted[axis] = std::max(0.f, room - low.value_or(0) - high.value_or(0));
        if (low && high) {
            local_.position[axis] = (*low - *high) / 2;
        } else if (low) {
            local_.position[axis] = (wanted[axis] - room) / 2 + *low;
        } else if (high) {
            local_.position[axis] = (room - wanted[axis]) / 2 - *high;
        }
    }
    // The children's placing depends on this size and not on the position set above, so a mere
    // move ends here.
    if (wanted == size_) return;
    size_ = wanted;
    for (const auto& child : children_) child->Resize(child->size_);
    for (const auto& component : components_) component->OnResized();
    if (parent_) parent_->TellChildrenChanged();
}
