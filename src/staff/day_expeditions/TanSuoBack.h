#pragma once

#include <tsl/ordered_map.h>

#include "engine/scene/Component.h"

class Button;
class Text;

// The report of what the day-based expeditions brought home.
class TanSuoBack : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

    // Counts by item id.
    void Init(const tsl::ordered_map<int, int>& dicItems);

private:
    Handle<Node> Content;
    Handle<Button> btnOK;
    Handle<Text> txtDesc;
};
