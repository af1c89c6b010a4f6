#pragma once

#include "engine/scene/Component.h"

class Text;

// Fills its node's text from the text table: <Text component="Fanyi" nID="10227"/>.
class Fanyi : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    int nID = 0;

private:
    Handle<Text> text_;
};
