/*
 * A layout element as plain data, which Layouts reads and expands and LayoutInstance then builds
 * nodes from.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One element of a layout file.
struct Element {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string where;  // "file:line"
    // Set by Layouts::Keep on a file's root and kept when that root is included elsewhere;
    // LayoutInstance::Nearest stops there on its first pass.
    bool startsFile = false;

    const std::string* Find(std::string_view name) const;
    void Set(const std::string& name, const std::string& value);
    void Remove(std::string_view name);
    [[noreturn]] void Fail(std::string_view problem) const;
};
