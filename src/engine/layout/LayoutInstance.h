#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

// The nodes built from one layout, while they are being bound.
class LayoutInstance {
public:
    // Builds the nodes under `parent`, the root hidden.
    LayoutInstance(const Element& root, Node& parent);

    void Bind();
    Node& Root() const { return *root_; }
    bool RootStartsActive() const { return rootStartsActive_; }

    // Reading an attribute marks it as understood.
    const std::string* Attribute(const Node& node, std::string_view name);
    Node* Lookup(Node& from, std::string_view path) const;
    [[noreturn]] void Fail(const Node& node, std::string_view problem) const;

private:
    struct Source {
        const Element* element;
        std::vector<bool> understood;
    };

    Node& Build(const Element& element, Node& parent);
    void Place(Node& node);
    void PlaceAlong(Node& node, int axis);
    void AddComponents(Node& node, const Element& element);
    Node* Nearest(Node& from, std::string_view name, bool acrossFiles) const;

    std::unordered_map<const Node*, Source> sources_;
    std::vector<Node*> childrenFirst_;
    Node* root_ = nullptr;
    bool rootStartsActive_ = true;
};
