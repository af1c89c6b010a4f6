/*
 * Looks up, replaces and removes the attributes of an element, and reports errors at its place in
 * the file.
 */
#include "engine/layout/Element.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Errors.h"

const std::string* Element::Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
        if (attribute.name == name) return &attribute.value;
    }
    return nullptr;
}

// Removing first keeps each name unique, and the new value goes last. Neither argument may refer
// into this element's own attributes, which Remove can shift.
void Element::Set(const std::string& name, const std::string& value) {
    Remove(name);
    attributes.push_back({name, value});
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

void Element::Fail(std::string_view problem) const {
    const std::string* name = Find("name");
    throw FatalError(fmt::format("{}: <{}>: {}", where, name ? *name : tag, problem));
}
