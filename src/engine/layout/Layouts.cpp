/*
 * Loads XML into Element trees and reduces them to plain elements before any node is built. The
 * theme is read first and supplies colours and pieces, which are templates with parameters and a
 * slot. Document returns a cached tree or reads the file and passes it through Keep and Expand,
 * which replaces pieces and includes, calling Document again for each included file. A tree enters
 * the cache only when complete. LayoutInstance points into these trees, and the map keeps them in
 * place as others are added.
 */
#include "engine/layout/Layouts.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/Game.h"
#include "engine/base/Errors.h"
#include "engine/base/Files.h"

namespace {

// Limits both files nested through Keep and pieces nested through Expand. Cycles are recognised by
// depth alone, so honest nesting beyond this fails too.
constexpr int kDeepestNesting = 32;

class XmlFile {
public:
    XmlFile(std::string name, std::string_view xml) : name_(std::move(name)) {
        // Gathered before parsing, so that a parse error can be given a line as well.
        for (size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') lineEnds_.push_back(i);
        }
        const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size());
        if (!result) throw FatalError(fmt::format("{}: {}", Where(result.offset), result.description()));
    }

    Element Root() const { return Convert(document_.document_element()); }

private:
    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name_, std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1);
    }

    Element Convert(pugi::xml_node xml) const {
        Element element{.tag = xml.name(), .where = Where(xml.offset_debug())};
        for (const pugi::xml_attribute attribute : xml.attributes()) element.Set(attribute.name(), attribute.value());
        for (const pugi::xml_node child : xml.children()) {
            // By default pugixml drops comments and blank text, so those do not end up here.
            if (child.type() != pugi::node_element) element.Fail("stray text between elements");
            element.children.push_back(Convert(child));
        }
        return element;
    }

    std::string name_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

Element ReadFile(const std::string& name) {
    const std::optional<std::string> xml = Files::Read(Game::Current().AssetDir() / name);
    if (!xml) throw FatalError(fmt::format("{}: the layout file is missing", name));
    return XmlFile(name, *xml).Root();
}

// One use of a piece: fills in its parameters and its slot.
class PieceUse {
public:
    PieceUse(const Element& piece, Element& use) : piece_(piece), use_(use) {}

    // The use's children go into the slot during Fill; without a slot they are still there
    // afterwards and follow the root's own. Parameters are dropped only after Fill has read them,
    // and before Override would copy them onto the root.
    Element Build() {
        // ReadTheme admits only pieces with exactly one child.
        Element root = piece_.children.front();
        Fill(root);
        std::ranges::move(use_.children, std::back_inserter(root.children));
        std::erase_if(use_.attributes, [this](const auto& attribute) { return IsParameter(attribute.name); });
        return root;
    }

private:
    // A piece's attributes declare its parameters, with their defaults as values. "name" is the
    // exception: on the piece it is the theme's name for it, on a use the name of the node.
    bool IsParameter(std::string_view name) const { return name != "name" && piece_.Find(name); }

    // Replaces each $parameter by the use's value or else the default: "$w,20" with w="30" becomes
    // "30,20". The name is the longest run of letters, digits and underscores, and inserted text
    // is not searched again.
    std::string Substitute(std::string_view text) const {
        std::string result;
        for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
            size_t end = mark + 1;
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            const std::string_view name = text.substr(mark + 1, end - mark - 1);
            if (!IsParameter(name)) piece_.Fail(fmt::format("no parameter \"{}\"", name));
            result.append(text.substr(0, mark)).append(use_.Find(name) ? *use_.Find(name) : *piece_.Find(name));
            text.remove_prefix(end);
        }
        return result.append(text);
    }

    // A condition holds when its text is not empty after substitution, so a parameter with an
    // empty default switches off an if="$icon" until a use fills it.
    bool Wanted(const Element& element) const {
        const std::string *condition = element.Find("if"), *exception = element.Find("unless");
        return (!condition || !Substitute(*condition).empty()) && (!exception || Substitute(*exception).empty());
    }

    void Fill(Element& element) {
        // Errors in the built elements then point to the use, not to the theme.
        element.where = use_.where;
        element.Remove("if");
        element.Remove("unless");
        for (auto& attribute : element.attributes) attribute.value = Substitute(attribute.value);
        // The children are taken out and put back one by one, as some vanish and a Slot may become
        // several.
        for (Element& child : std::exchange(element.children, {})) {
            if (child.tag == "Slot") {
                // Slot content is moved in unfilled, so it keeps its own place in the file and its
                // text is not substituted. A second Slot would find nothing left.
                std::ranges::move(std::exchange(use_.children, {}), std::back_inserter(element.children));
            } else if (Wanted(child)) {
                Fill(child);
                element.children.push_back(std::move(child));
            }
        }
    }

    const Element& piece_;
    Element& use_;
};

// Lays the attributes of a use over the root it stands for. Components add up.
void Override(Element& root, const Element& use) {
    // PlaceAlong prefers width and height to size, so the root's own would otherwise beat the size
    // given here.
    if (use.Find("size")) {
        root.Remove("width");
        root.Remove("height");
    }
    for (const auto& [name, value] : use.attributes) {
        const std::string* earlier = name == "component" ? root.Find(name) : nullptr;
        root.Set(name, earlier ? *earlier + " " + value : value);
    }
}

}  // namespace

Layouts::Layouts() {
    const std::filesystem::path folder = Game::Current().AssetDir() / "theme";
    if (!is_directory(folder)) throw FatalError(fmt::format("the game's assets are missing: {}", folder.string()));
    // Directory order is unspecified; the set makes the files load in the same order everywhere.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") files.insert("theme/" + entry.path().filename().string());
    }
    for (const std::string& file : files) ReadTheme(ReadFile(file));
}

void Layouts::ReadTheme(const Element& theme) {
    for (const Element& entry : theme.children) {
        const std::string *name = entry.Find("name"), *value = entry.Find("value");
        const std::optional<Colour> colour = value ? Colour::Parse(*value) : std::nullopt;
        bool added = false;
        // Pieces and colours are kept apart, so one of each may share a name, but two of a kind
        // may not.
        if (name && entry.tag == "Piece" && entry.children.size() == 1) {
            added = pieces_.emplace(*name, entry).second;
        } else if (name && entry.tag == "Colour" && colour) {
            added = colours_.emplace(*name, *colour).second;
        } else {
            entry.Fail("a theme holds named colours, and named pieces with one root");
        }
        if (!added) entry.Fail("the theme already has this name");
    }
}

const Element& Layouts::Document(std::string_view path) {
    const auto found = documents_.find(path);
    return found != documents_.end() ? found->second : Keep(std::string(path), ReadFile(fmt::format("{}.xml", path)));
}

void Layouts::Define(const std::string& path, std::string_view xml) {
    Keep(path, XmlFile(path + ".xml", xml).Root());
}

// A file is cached only at the end, so one that includes itself comes back here through Expand and
// Document until the count stops it.
const Element& Layouts::Keep(const std::string& path, Element root) {
    if (++openIncludes_ > kDeepestNesting) root.Fail("the file includes itself");
    root = Expand(std::move(root), 0);
    --openIncludes_;
    // Marked and named after expansion, when the final root is known and any name it brings has
    // been laid on. "Prefabs/Item/ListingItem" falls back to "ListingItem".
    root.startsFile = true;
    if (!root.Find("name")) root.Set("name", std::filesystem::path(path).filename());
    return documents_[path] = std::move(root);
}

// `depth` counts the pieces opened on the way down; siblings do not add to it.
Element Layouts::Expand(Element element, int depth) {
    if (const auto piece = pieces_.find(element.tag); piece != pieces_.end()) {
        if (depth > kDeepestNesting) element.Fail("the piece contains itself");
        Element root = PieceUse(piece->second, element).Build();
        Override(root, element);
        // Expanded again because the piece's root may itself be a piece, which takes the
        // attributes just laid over it as its parameters.
        return Expand(std::move(root), depth + 1);
    }
    for (Element& child : element.children) child = Expand(std::move(child), depth);
    // Comes after substitution, so an attribute whose parameter turned out empty counts as never
    // written.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
    if (element.tag != "Include") return element;

    if (!element.Find("path")) element.Fail("no path");
    // A copy, since the cached document is shared by all who include it. It is already expanded,
    // as are the children added below.
    Element root = Document(*element.Find("path"));
    // Otherwise Override would put it on the root, as an attribute of the node.
    element.Remove("path");
    Override(root, element);
    std::ranges::move(element.children, std::back_inserter(root.children));
    return root;
}

std::optional<Colour> Layouts::NamedColour(std::string_view name) const {
    const auto found = colours_.find(name);
    return found == colours_.end() ? std::nullopt : std::optional(found->second);
}

// No element is at hand to report here, so an unknown name throws std::logic_error instead of
// going through Fail.
Colour Colour::Named(std::string_view name) {
    const std::optional<Colour> colour = Game::Current().Own<Layouts>().NamedColour(name);
    if (!colour) throw std::logic_error(fmt::format("the theme has no colour \"{}\"", name));
    return *colour;
}
