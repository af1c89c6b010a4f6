#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/scene/Node.h"

class LayoutInstance;

// Inside Component::Bind: binds each field under its own name.
//
//     void StashView::Bind(Binder& binder) { BIND(Txt_Name, Btn_Close, Content, Unlock_Level); }
#define BIND(...) binder.Fields(#__VA_ARGS__, __VA_ARGS__)

// Gives a component its nodes and settings while its layout loads. Whatever is missing, ambiguous or malformed stops
// the load with the file and line.
//
// A name is looked up below the component's node (its own file first, nearest first), and then in the whole loaded
// layout, where it must be unique. An attribute of that name redirects it: mDayPanelUI="MainView".
class Binder {
public:
    Binder(LayoutInstance& layout, Node& node) : layout_(layout), node_(node) {}

    // A node, or a component on it. `name` may be a path.
    template <class T>
    void Field(Handle<T>& field, std::string_view name) {
        field = &As<T>(*Lookup(name, true));
    }
    template <class T>
    void Optional(Handle<T>& field, std::string_view name) {
        if (Node* found = Lookup(name, false)) field = &As<T>(*found);
    }
    // All children of the named node.
    template <class T>
    void Field(std::vector<Handle<T>>& field, std::string_view name) {
        for (Node* child : Lookup(name, true)->Children()) field.emplace_back(&As<T>(*child));
    }
    // Another component of the same node.
    template <class T>
    void Sibling(Handle<T>& field) {
        field = &As<T>(node_);
    }

    // Settings are attributes of the component's element; an absent one leaves the field as it is.
    void Field(int& field, std::string_view name);
    void Field(float& field, std::string_view name);
    void Field(bool& field, std::string_view name);
    void Field(std::string& field, std::string_view name);
    void Field(Colour& field, std::string_view name);
    // "x,y", or one number for both.
    void Field(Vec2& field, std::string_view name);
    // The enumerators' names, in order from 0.
    template <class Enum>
    void Choice(Enum& field, std::string_view name, std::initializer_list<std::string_view> choices) {
        field = static_cast<Enum>(ChoiceIndex(name, choices, static_cast<int>(field)));
    }

    template <class... T>
    void Fields(std::string_view names, T&... fields) {
        (Field(fields, NextName(names)), ...);
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    template <class T>
    T& As(Node& node) const {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            T* component = node.Get<T>();
            if (!component) FailWrongKind(node);
            return *component;
        }
    }
    Node* Lookup(std::string_view name, bool required) const;
    int ChoiceIndex(std::string_view name, std::initializer_list<std::string_view> choices, int fallback);
    [[noreturn]] void FailWrongKind(const Node& node) const;
    [[noreturn]] void FailValue(std::string_view name, std::string_view value, std::string_view expected) const;
    static std::string_view NextName(std::string_view& names);

    LayoutInstance& layout_;
    Node& node_;
};
