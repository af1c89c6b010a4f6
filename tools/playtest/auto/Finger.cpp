/*
 * Turns a node, or a button's name within a window, into a tap and a pause, and reports whether it
 * landed, so that callers can chain taps.
 */
#include "playtest/auto/Finger.h"

#include "playtest/Play.h"

namespace {

// A window's hidden pages have buttons of the same names as its own.
Node* FindShown(const Node& parent, std::string_view name) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        // Skipping a hidden child skips everything beneath it too.
        if (!child.IsShown()) continue;
        if (Node* found = child.name == name ? &child : FindShown(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool Finger::Tap(Node& node) {
    const bool tapped = play_.TryTap(node);
    Rest();
    return tapped;
}

bool Finger::Tap(const Node& window, std::string_view name) {
    Node* shown = FindShown(window, name);
    return Tap(shown ? *shown : window.At(name));
}

void Finger::Rest() {
    play_.Wait(kSecondsBetweenTaps);
}
