#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// Builds the template at a resource path ("Prefabs/Item/ListingItem") as the last child of `parent`: bound, not yet
// shown, and named as its root element says, or else after its file.
Node& InstantiateHidden(std::string_view path, Node& parent);
// The same, shown unless the template says active="false".
Node& Instantiate(std::string_view path, Node& parent);

template <class T>
T& Instantiate(std::string_view path, Node& parent) {
    return Instantiate(path, parent).Require<T>();
}
