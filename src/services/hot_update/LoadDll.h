#pragma once

#include "engine/scene/Component.h"

// Runs Hello::Run of the library that is shipped among the game's assets. No shipped scene carries it.
class LoadDll : public Component {
public:
    void Start() override;
};
