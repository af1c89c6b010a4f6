/*
 * Builds a tree of nodes from an expanded element, then binds the components to nodes and
 * settings. The constructor makes the whole tree first, so that Bind can look up a node anywhere
 * in it. Both phases read attributes through Attribute, which records what was used; Bind rejects
 * what is left over. The root is shown last, by the caller, once everything is bound. The instance
 * points into the Element tree, which must outlive it.
 */
#include "engine/layout/LayoutInstance.h"

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Instantiate.h"
#include "engine/layout/Layouts.h"

namespace {

struct AxisNames {
    std::string_view position, length, low, high;
};
constexpr AxisNames kAxes[] = {{"x", "width", "left", "right"}, {"y", "height", "bottom", "top"}};

}  // namespace

LayoutInstance::LayoutInstance(const Element& root, Node& parent) {
    Build(root, parent);
}

// The source entry must exist before Place, since every attribute read goes through it. A node
// joins childrenFirst_ after its children, which gives Bind its order.
Node& LayoutInstance::Build(const Element& element, Node& parent) {
    Node& node = parent.AddChild("");
    if (!root_) root_ = &node;
    sources_[&node] = {&element, std::vector<bool>(element.attributes.size())};
    Place(node);
    AddComponents(node, element);
    for (const Element& child : element.children) Build(child, node);
    childrenFirst_.push_back(&node);

    bool active = true;
    Binder(*this, node).Field(active, "active");
    // The root's wish is only remembered: shown now, its components would run unbound.
    if (&node == root_) {
        rootStartsActive_ = active;
    } else {
        node.SetActive(active);
    }
    return node;
}

void LayoutInstance::Place(Node& node) {
    Binder binder(*this, node);
    Vec2 scale{1, 1};
    float rotation = 0;
    BIND(scale, rotation);
    // Spelled out rather than left to BIND, which would look for attributes called "node.name" and
    // the like.
    binder.Fields("name, tag, opacity, z", node.name, node.tag, node.opacity, node.z);
    binder.Fields("sortByY, clip, blocks", node.sortsByY, node.clips, node.blocks);
    node.SetScale(scale);
    node.SetRotation(rotation);
    PlaceAlong(node, 0);
    PlaceAlong(node, 1);
}

// Sets position, size and anchor along one axis, 0 for x and 1 for y.
void LayoutInstance::PlaceAlong(Node& node, int axis) {
    Binder binder(*this, node);
    // Tells an absent attribute from one that says 0: an edge at 0 anchors the node, no edge does
    // not.
    const auto number = [&](std::string_view name) -> std::optional<float> {
        if (!Attribute(node, name)) return std::nullopt;
        float value = 0;
        binder.Field(value, name);
        return value;
    };
    const AxisNames& names = kAxes[axis];
    const std::optional<float> inset = number("inset"), low = number(names.low), high = number(names.high);
    // An edge of its own beats the inset: inset="10" left="4" gives 4 on the left and 10 on the
    // other three sides.
    Anchor anchor{low ? low : inset, high ? high : inset};

    Vec2 size = node.Size(), position = node.LocalTransform().position;
    const std::string *length = Attribute(node, names.length), *both = Attribute(node, "size");
    // With both edges anchored a length is not applied. Otherwise the axis's own length beats
    // "size": size="100,20" width="50" makes 50 by 20.
    if (const std::string* given = length ? length : both; given && !(anchor.low && anchor.high)) {
        anchor.size = *given == "auto" ? Anchor::Size::Content : Anchor::Size::Fixed;
        if (anchor.size == Anchor::Size::Fixed) binder.Field(size, length ? names.length : "size");
    }
    position[axis] = number(names.position).value_or(0);
    (node.*(axis == 0 ? &Node::SetLocalX : &Node::SetLocalY))(position[axis]);
    (node.*(axis == 0 ? &Node::SetWidth : &Node::SetHeight))(size[axis]);
    node.SetAnchor(axis, anchor);
}

void LayoutInstance::AddComponents(Node& node, const Element& element) {
    const std::string* more = Attribute(node, "component");
    // The tag comes first, then the extra names: an Image with component="Button Motion" gets
    // Image, Button and Motion. The tag "Node" adds nothing.
    const std::string names = more ? element.tag + " " + *more : element.tag;
    for (const std::string_view name : Split(names, ' ')) {
        if (name.empty() || name == "Node") continue;
        std::unique_ptr<Component> component = Game::Current().Own<ComponentRegistry>().Make(name);
        if (!component) element.Fail(fmt::format("no piece or component is called \"{}\"", name));
        node.Attach(std::move(component));
    }
}

// Children are bound before their parents, so a component's Bind finds the components below it
// already bound.
void LayoutInstance::Bind() {
    for (Node* node : childrenFirst_) {
        Binder binder(*this, *node);
        // The count is read afresh each turn, so the list may grow while a component binds.
        for (size_t i = 0; i < node->Components().size(); ++i) node->Components()[i]->Bind(binder);
        const auto& [element, understood] = sources_.at(node);
        // This node's components have all had their chance to read by now, so an attribute still
        // unmarked, such as a misspelt "widht", stops the load.
        for (size_t i = 0; i < understood.size(); ++i) {
            if (!understood[i]) element->Fail(fmt::format("unknown attribute \"{}\"", element->attributes[i].name));
        }
    }
}

const std::string* LayoutInstance::Attribute(const Node& node, std::string_view name) {
    auto& [element, understood] = sources_.at(&node);
    for (size_t i = 0; i < element->attributes.size(); ++i) {
        if (element->attributes[i].name != name) continue;
        understood[i] = true;
        return &element->attributes[i].value;
    }
    return nullptr;
}

// Searches below `from` within its file, then below it across files, then `from` itself, then the
// whole layout. These rules apply to the first part of a path; in "Panel/Title", Title is then
// sought from the Panel found.
Node* LayoutInstance::Lookup(Node& from, std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Node* found = Nearest(from, name, false);
    if (!found) found = Nearest(from, name, true);
    if (!found && from.name == name) found = &from;
    if (!found) {
        // Runs to the end even after a match, since a second node of that name is an error here.
        for (Node* node : childrenFirst_) {
            if (node->name != name) continue;
            if (found) Fail(from, fmt::format("\"{}\" is both {} and {}", name, found->Path(), node->Path()));
            found = node;
        }
    }
    return found && slash != std::string_view::npos ? found->Find(path.substr(slash + 1)) : found;
}

// Goes down level by level, so a shallower match hides deeper ones, while two on the same level
// are ambiguous and fail.
Node* LayoutInstance::Nearest(Node& from, std::string_view name, bool acrossFiles) const {
    for (std::vector<Node*> level = from.Children(); !level.empty();) {
        Node* found = nullptr;
        std::vector<Node*> below;
        for (Node* node : level) {
            const auto source = sources_.find(node);
            // Nodes that were not built from this layout are passed over with all that lies below
            // them.
            if (source == sources_.end()) continue;
            if (node->name == name) {
                if (found) Fail(from, fmt::format("\"{}\" is both {} and {}", name, found->Path(), node->Path()));
                found = node;
            }
            // An included root can itself match on the first pass, but its insides wait for the
            // second.
            if (!acrossFiles && source->second.element->startsFile) continue;
            for (size_t i = 0; i < node->ChildCount(); ++i) below.push_back(&node->Child(i));
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

void LayoutInstance::Fail(const Node& node, std::string_view problem) const {
    sources_.at(&node).element->Fail(problem);
}

namespace {

LayoutInstance Bound(std::string_view path, Node& parent) {
    LayoutInstance layout(Game::Current().Own<Layouts>().Document(path), parent);
    layout.Bind();
    return layout;
}

}  // namespace

// The nodes live in the parent's tree, so the reference outlasts the temporary instance.
Node& InstantiateHidden(std::string_view path, Node& parent) {
    return Bound(path, parent).Root();
}

Node& Instantiate(std::string_view path, Node& parent) {
    const LayoutInstance layout = Bound(path, parent);
    layout.Root().SetActive(layout.RootStartsActive());
    return layout.Root();
}
