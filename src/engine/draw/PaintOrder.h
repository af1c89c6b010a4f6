#pragma once

#include <vector>

#include "engine/draw/Look.h"

class Node;

struct PlacedNode {
    Node* node;
    Look look;
};

// The shown nodes from back to front, where they really are: for taps.
std::vector<PlacedNode> TapOrder(Node& root);
// The same with their motions applied and without the invisible: for drawing.
std::vector<PlacedNode> PaintOrder(Node& root);
