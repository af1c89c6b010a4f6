/*
 * Turns names into nodes and nodes back into names, and works out which of them a tap would reach.
 * Matching, Texts and PathOf follow the scene tree, while Receiver and Controls ask a TapMap about
 * positions on the canvas. Nothing is kept between calls, so a result describes the moment of the
 * call, and the node pointers are the scene's own.
 */
#include "playtest/Screen.h"

#include <algorithm>
#include <span>

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace Screen {
namespace {

template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
    // The node itself is visited unchecked and before its children; an inactive child hides its
    // whole subtree.
    visit(node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) ForEachShown(node.Child(i), visit);
    }
}

// Its place among the shown siblings of the same name, and their number.
std::pair<int, int> AmongNamesakes(const Node& node) {
    int place = 0, count = 0;
    for (size_t i = 0; i < node.Parent()->ChildCount(); ++i) {
        const Node& sibling = node.Parent()->Child(i);
        // Taken before this node is counted, so the first of three shown namesakes gets 0 and the
        // last gets 2.
        if (&sibling == &node) place = count;
        if (sibling.IsActive() && sibling.name == node.name) ++count;
    }
    return {place, count};
}

// A pooled object is named after its template's path; the last word of that is enough.
std::string_view ShortName(const Node& node) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string_view(node.name).substr(node.name.rfind('/') + 1);
}

bool Answers(const Node& node, std::string_view step) {
    const std::string_view name = ShortName(node);
    // Any step starts with an empty name, so nameless nodes are turned away here.
    if (name.empty() || !step.starts_with(name)) return false;
    return step == name || step == fmt::format("{}[{}]", name, AmongNamesakes(node).first);
}

bool EndsPath(const Node& node, std::span<const std::string_view> steps) {
    if (!Answers(node, steps.back())) return false;
    // Climbs with the steps still unmatched: for Shop/Buy and a node at Shop/Panel/Buy, Panel
    // leaves one step open and Shop closes it. Taking the nearest match leaves the most ancestors
    // for the remaining steps.
    size_t left = steps.size() - 1;
    for (const Node* above = node.Parent(); above && left > 0; above = above->Parent()) {
        if (Answers(*above, steps[left - 1])) --left;
    }
    return left == 0;
}

}  // namespace

std::vector<Node*> Matching(std::string_view name) {
    const bool quoted = name.size() > 2 && name.starts_with('"') && name.ends_with('"');
    std::vector<std::string_view> steps = Split(name, '/');
    std::vector<Node*> matches;
    ForEachShown(Game::Current().Root(), [&](Node& node) {
        const Text* text = quoted ? node.Get<Text>() : nullptr;
        const bool matched = quoted ? text && text->ShownText() == name.substr(1, name.size() - 2)
                                    : node.name == name || EndsPath(node, steps);
        if (matched) matches.push_back(&node);
    });
    return matches;
}

std::string PathOf(const Node& node) {
    if (!node.Parent()) return "";
    std::string path = PathOf(*node.Parent());
    if (node.name.empty()) return path;
    if (!path.empty()) path += '/';
    path += ShortName(node);
    const auto [place, count] = AmongNamesakes(node);
    return count > 1 ? fmt::format("{}[{}]", path, place) : path;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    ForEachShown(Game::Current().Root(), [&](Node& node) {
        const Text* text = node.Get<Text>();
        if (text && !text->GetText().empty()) texts.push_back(text->ShownText());
    });
    return texts;
}

Node* Receiver(const Node& node, const TapMap& taps) {
    Node* hit = taps.At(node.CanvasPosition());
    const Node* meant = &node;
    while (meant && !TapMap::TakesTaps(*meant)) meant = meant->Parent();
    // A node that takes taps must be hit itself; for one that does not, its nearest tap-taking
    // ancestor or a node inside it will do.
    const bool reached = hit && (hit == meant || (meant != &node && hit->IsInside(node)));
    return reached ? hit : nullptr;
}

bool IsControl(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->TakesTaps() && !dynamic_cast<const ScrollView*>(component.get());
    });
}

bool IsEnabled(const Node& node) {
    return std::ranges::all_of(node.Components(), [](const auto& component) { return component->Responds(); });
}

std::vector<Node*> Controls() {
    const TapMap taps;
    std::vector<Node*> controls;
    for (const auto& [node, look] : taps.Takers()) {
        // The last test drops a control whose centre is covered by another.
        if (IsControl(*node) && IsEnabled(*node) && taps.At(look.transform.position) == node) controls.push_back(node);
    }
    return controls;
}

}  // namespace Screen
