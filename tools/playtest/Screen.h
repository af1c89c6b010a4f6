#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class TapMap;

// What a player can see and reach at this moment.
namespace Screen {

// The shown nodes that a name stands for, in tree order. A name is a node's own, the end of its path (wrappers in
// between may be left out), or "a shown text" in quotes. `Row[2]` is the third of the shown siblings named Row.
std::vector<Node*> Matching(std::string_view name);
// A path that Matching leads back from.
std::string PathOf(const Node& node);

// In tree order, without their colour tags.
std::vector<std::string> Texts();

// The node that a tap at the centre of `node` reaches, if that is the node itself, a part of it or the control it
// labels.
Node* Receiver(const Node& node, const TapMap& taps);
// A node that does something when tapped, whether or not it is disabled just now.
bool IsControl(const Node& node);
bool IsEnabled(const Node& node);
// The controls that are enabled and not covered.
std::vector<Node*> Controls();

}  // namespace Screen
