#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/tables/Config.h"
#include "engine/scene/Handle.h"

class Binder;
class Node;
class Toggle;

// A row of tabs, each showing the page at the same position and colouring its own caption.
class TabRow {
public:
    // The children of the two named nodes.
    void Bind(Binder& binder, std::string_view tabs, std::string_view pages);
    // Shows tab `first`. `onShown` follows that and every later change of tab.
    void Wire(int first = 0, std::function<void(int)> onShown = {});

    Colour chosenColour = Config::colorWhite, otherColour = Config::colorNoSelect;

private:
    void Show(int index);

    std::vector<Handle<Toggle>> tabs_;
    std::vector<Handle<Node>> pages_;
    std::function<void(int)> onShown_;
};
