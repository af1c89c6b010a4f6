/*
 * Keeps the scene tree: finding, moving, showing and destroying nodes. A parent owns its children,
 * and a node that moves is held by the caller of Detach until it is put back. Switching a node
 * takes two stages: MarkShown marks the whole change and gathers the components it touches, then
 * RefreshShown runs their callbacks over that list. Those callbacks may switch, move or destroy
 * nodes in turn, so the loops around them go over copies or gathered lists and look at the state
 * afresh.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Scene.h"

namespace {

Node* NearestNamed(const Node& top, std::string_view name) {
    std::vector<const Node*> queue{&top};
    // By index, as the queue grows inside the loop; taking it in order finds the nearest level
    // first.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (size_t c = 0; c < queue[i]->ChildCount(); ++c) {
            Node& child = queue[i]->Child(c);
            if (child.name == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace

Node::~Node() {
    life_->alive = life_->shown = false;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Node* Node::Find(std::string_view path) const {
    Node* found = nullptr;
    for (const std::string_view step : Split(path, '/')) {
        // There is no way back: with two nodes named A, "A/B" looks for B only beneath the nearer
        // one.
        found = NearestNamed(found ? *found : *this, step);
        if (!found) break;
    }
    return found;
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw std::logic_error(fmt::format("{} has no \"{}\"", Path(), path));
    return *found;
}

std::string Node::Path() const {
    std::string above = parent_ ? parent_->Path() : "";
    if (name.empty()) return above;
    return above.empty() ? name : above + "/" + name;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    child.size_ = size_;
    // A child added to a destroyed node is dead from the start.
    child.life_->alive = life_->alive;
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->TellChildrenChanged();
    return self;
}

void Node::SetParent(Node& parent) {
    // IsInside is also true of the node itself, so this rules out a cycle of any length.
    if (!life_->alive || !parent.life_->alive || parent.IsInside(*this)) {
        throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), parent.Path()));
    }
    std::unique_ptr<Node> self = Detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    parent.TellChildrenChanged();
    Resize(size_);
    RefreshShown();
}

size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get) - parent_->children_.begin();
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    Node& parent = *parent_;
    std::unique_ptr<Node> self = Detach();
    // The index counts without this node. BringToFront among three children passes 3, two are left
    // by now, and 2 is the end.
    parent.children_.insert(parent.children_.begin() + std::min(index, parent.children_.size()), std::move(self));
    parent_ = &parent;
}

void Node::BringToFront() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

void Node::Destroy() {
    SetActive(false);
    // An ancestor's OnDisable may destroy it before its own turn, which must come while its handles still work.
    for (Component* component : SubtreeComponents()) component->Disable();
    // One of its OnDisable calls may have destroyed it already, or shown it again.
    if (!life_->alive) return;
    if (active_) throw std::logic_error(Path() + " shows itself while it is destroyed");
    // Dead before it is detached, so the parent's components hear of the change when handles to it
    // are already null.
    MarkDead();
    // The scene takes ownership, since callbacks further up the stack may still be running inside
    // the node.
    Scene::Current().destroyed_.push_back(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::MarkDead() {
    life_->alive = life_->shown = false;
    for (const auto& child : children_) child->MarkDead();
}

void Node::SetActive(bool active) {
    if (active_ == active || !life_->alive) return;
    active_ = active;
    if (parent_) parent_->TellChildrenChanged();
    RefreshShown();
}

void Node::RefreshShown() {
    const bool shown = active_ && (!parent_ || parent_->IsShown());
    if (shown == IsShown()) return;
    std::vector<Component*> affected;
    MarkShown(shown, Scene::Current().RealSteps(), affected);
    // Any of these callbacks may switch nodes again, so each component checks its own state when its turn comes.
    if (shown) {
        // Shown again from inside a hiding that has ended their routines: they finish that hiding, and start afresh.
        std::vector<Component*> halfHidden;
        // Still enabled though hidden until now: an outer hiding has not reached them yet. It will
        // later find them shown and leave them alone.
        std::ranges::copy_if(affected, std::back_inserter(halfHidden), &Component::enabled_);
        for (Component* component : halfHidden) {
            if (std::exchange(component->enabled_, false)) Guarded(component->node_, [&] { component->OnDisable(); });
        }
        for (Component* component : affected) {
            if (component->IsShown()) component->Wake();
        }
        for (Component* component : affected) component->Enable();
    } else {
        // A separate pass, so that no OnDisable below runs while a later component still holds the
        // pause or has old routines going.
        for (Component* component : affected) {
            component->StopAllRoutines();
            component->ReleasePause();
        }
        for (Component* component : affected) component->Disable();
    }
}

void Node::MarkShown(bool shown, std::int64_t now, std::vector<Component*>& affected) {
    life_->shown = shown;
    if (shown) shownSince_ = now;
    // A ShownHandle taken at count 3 stays null at 4, even once the node is shown again.
    if (!shown) ++life_->hidings;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) {
        // An inactive child was hidden before and stays so, with its whole branch.
        if (child->active_) child->MarkShown(shown, now, affected);
    }
}

void Node::WakeUp() {
    // By index, because Awake may attach more components and move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Wake();
    for (Node* child : Children()) {
        if (child->active_) child->WakeUp();
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    // Comes after node_ is set, which it reads. On a hidden node it does nothing, and Awake waits.
    attached.Enable();
    return attached;
}

std::vector<Component*> Node::SubtreeComponents() const {
    std::vector<Component*> all;
    const auto gather = [&all](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components_) all.push_back(component.get());
        for (const auto& child : node.children_) self(self, *child);
    };
    gather(gather, *this);
    return all;
}

void Node::ThrowMissingComponent() const {
    throw std::logic_error(Path() + " lacks the component that was asked of it");
}

void Node::TellChildrenChanged() {
    // Runs unguarded: what a component throws here reaches the code that changed the child.
    for (const auto& component : components_) component->OnChildrenChanged();
}

void Node::KillTweens() {
    ++tweenEpoch_;
}
