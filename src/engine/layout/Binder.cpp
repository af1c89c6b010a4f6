/*
 * Turns attribute text into typed values, and names into nodes, for the component being bound.
 * Values are fetched through the layout, which marks each attribute found as understood, so that
 * LayoutInstance::Bind can reject the rest. A malformed value or a missing required node ends in
 * Fail, which throws and never returns, so code after a check may rely on it.
 */
#include "engine/layout/Binder.h"

#include <algorithm>
#include <charconv>

#include "engine/Game.h"
#include "engine/base/Format.h"
#include "engine/layout/LayoutInstance.h"
#include "engine/layout/Layouts.h"

namespace {

// The whole text must be used up: " 12" passes, "12px" and "12 " do not. from_chars skips no
// blanks itself, so the loop is what lets the second half of "3, 4" through.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void Binder::Field(int& field, std::string_view name) {
    const std::string* value = layout_.Attribute(node_, name);
    if (value && !ParseNumber(*value, field)) FailValue(name, *value, "a whole number");
}

void Binder::Field(float& field, std::string_view name) {
    const std::string* value = layout_.Attribute(node_, name);
    if (value && !ParseNumber(*value, field)) FailValue(name, *value, "a number");
}

// Works because the positions in the list, 0 and 1, cast to false and true.
void Binder::Field(bool& field, std::string_view name) {
    Choice(field, name, {"false", "true"});
}

void Binder::Field(std::string& field, std::string_view name) {
    if (const std::string* value = layout_.Attribute(node_, name)) field = *value;
}

void Binder::Field(Colour& field, std::string_view name) {
    const std::string* value = layout_.Attribute(node_, name);
    if (!value) return;
    const auto colour =
        value->starts_with('#') ? Colour::Parse(*value) : Game::Current().Own<Layouts>().NamedColour(*value);
    if (!colour) FailValue(name, *value, "a colour");
    field = *colour;
}

void Binder::Field(Vec2& field, std::string_view name) {
    const std::string* value = layout_.Attribute(node_, name);
    if (!value) return;
    const auto parts = Split(*value, ',');
    // A single number is both the front and the back part: "2" gives 2,2 and "2,3" gives 2,3.
    if (parts.size() > 2 || !ParseNumber(parts.front(), field.x) || !ParseNumber(parts.back(), field.y)) {
        FailValue(name, *value, "one or two numbers");
    }
}

int Binder::ChoiceIndex(std::string_view name, std::initializer_list<std::string_view> choices, int fallback) {
    const std::string* value = layout_.Attribute(node_, name);
    if (!value) return fallback;
    // The position found is cast to the enumerator, so the list must follow the enum's order
    // without gaps.
    const auto* found = std::ranges::find(choices, *value);
    if (found == choices.end()) FailValue(name, *value, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

Node* Binder::Lookup(std::string_view name, bool required) const {
    const std::string* redirected = layout_.Attribute(node_, name);
    const std::string_view path = redirected ? *redirected : name;
    // An optional node is looked for below alone: its absence must not bind some other screen's.
    Node* found = required || redirected ? layout_.Lookup(node_, path) : node_.Find(path);
    // A redirect is a demand: even an optional node must exist once an attribute names it.
    if (!found && (required || redirected)) Fail(fmt::format("no node \"{}\" to bind", path));
    return found;
}

void Binder::Fail(std::string_view problem) const {
    layout_.Fail(node_, problem);
}

void Binder::FailWrongKind(const Node& node) const {
    Fail(fmt::format("{} lacks the component it is bound as", node.Path()));
}

void Binder::FailValue(std::string_view name, std::string_view value, std::string_view expected) const {
    Fail(fmt::format("{}=\"{}\" is not {}", name, value, expected));
}

// Cuts one name off the front and leaves the rest for the next call. The comma fold in Fields runs
// left to right, which pairs names with fields; there must be at least as many names as fields.
std::string_view Binder::NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}
