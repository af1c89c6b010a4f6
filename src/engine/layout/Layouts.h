#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Colour.h"
#include "engine/layout/Element.h"

// Reads the theme and the layout files, each once.
class Layouts {
public:
    Layouts();

    // By resource path, with its includes and pieces expanded.
    const Element& Document(std::string_view path);
    // A layout that has no file; for tests.
    void Define(const std::string& path, std::string_view xml);
    std::optional<Colour> NamedColour(std::string_view name) const;

private:
    void ReadTheme(const Element& theme);
    const Element& Keep(const std::string& path, Element root);
    Element Expand(Element element, int depth);

    std::map<std::string, Element, std::less<>> documents_, pieces_;
    std::map<std::string, Colour, std::less<>> colours_;
    int openIncludes_ = 0;
};
