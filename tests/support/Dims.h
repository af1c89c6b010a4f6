#pragma once

#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Backdrop.h"

// The windows whose dim is drawn: with any number open, it should be the one on top alone.
inline std::vector<std::string> DimsShown() {
    std::vector<std::string> shown;
    for (const Backdrop* dim : Game::Current().Root().GetAll<Backdrop>()) {
        if (dim->GetNode().IsShown() && !dim->Covered()) shown.push_back(dim->GetNode().Parent()->name);
    }
    return shown;
}
