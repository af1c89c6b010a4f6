#include "playtest/tour/Inspection.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include "business_day/customers/CustomerCtr.h"
#include "engine/Game.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "night_defence/monsters/Hit.h"
#include "night_defence/monsters/MonsterCtr.h"
#include "playtest/Screen.h"

namespace {

constexpr float kSmallestControl = 126;  // 48 dp
constexpr float kRounding = 0.5f;

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.low + kRounding) && outer.Contains(inner.high - kRounding);
}

Rect OnCanvas(const Rect& local, const Transform& transform) {
    return Rect::Around(transform.Apply(local.Centre()), glm::abs(local.Size() * transform.scale));
}

// What a scroll view cuts off, it can also bring in.
bool Scrolls(const Node& node) {
    return node.GetInParents<ScrollView>() != nullptr;
}

// Customers and monsters come from outside the screen and pass in front of things, so where they and their damage
// numbers are just now is no fault.
bool Roams(const Node& node) {
    return node.GetInParents<CustomerCtr>() || node.GetInParents<MonsterCtr>() || node.Get<Hit>();
}

// A window, or a page laid over one, swallows the taps on most of the screen. Bars and panels are smaller.
bool IsWindow(const Node& node) {
    const Vec2 share = node.CanvasRect().Size() / kCanvasSize;
    return node.blocks && share.x * share.y > 0.5f;
}

const Node* WindowOf(const Node* node) {
    while (node && !IsWindow(*node)) node = node->Parent();
    return node;
}

std::string FaultOfText(const Text& text, const Look& look) {
    if (text.GetText().empty()) return "";
    if (text.Overflows()) return fmt::format("\"{}\" does not fit", text.ShownText());
    if (!Scrolls(text.GetNode()) && !Roams(text.GetNode()) &&
        !Holds(look.clip, OnCanvas(text.InkRect(), look.transform)))
        return fmt::format("\"{}\" is cut off", text.ShownText());
    return "";
}

std::string FaultOfControl(const Node& control, const Look& look, const TapMap& taps) {
    const Rect area = control.CanvasRect();
    const Vec2 size = area.Size();
    if (std::min(size.x, size.y) + kRounding < kSmallestControl)
        return fmt::format("is only {:.0f}x{:.0f}", size.x, size.y);
    if (Roams(control)) return "";
    Rect shown = area;
    if (!Holds(look.clip, area)) {
        if (!Scrolls(control)) return "is off the screen";
        // What a scroll view cuts off, it can bring in; but the part in view must be its own, as a card half out of a
        // strip must not lie under the button beside it.
        shown = area.Within(look.clip);
        if (shown.Empty()) return "";
    }
    const Node* cover = taps.At(shown.Centre());
    if (cover && cover != &control && !cover->IsInside(control) && !Roams(*cover) &&
        WindowOf(cover) == WindowOf(&control))
        return "is covered by " + Screen::PathOf(*cover);
    return "";
}

}  // namespace

std::vector<std::string> InspectScreen() {
    std::vector<std::string> faults;
    const auto note = [&](const Node& node, const std::string& fault) {
        if (!fault.empty()) faults.push_back(fmt::format("{} {}", Screen::PathOf(node), fault));
    };
    for (const auto& [node, look] : PaintOrder(Game::Current().Root())) {
        if (const Text* text = node->Get<Text>()) note(*node, FaultOfText(*text, look));
    }
    const TapMap taps;
    for (const auto& [node, look] : taps.Takers()) {
        if (Screen::IsControl(*node)) note(*node, FaultOfControl(*node, look, taps));
    }
    return faults;
}
