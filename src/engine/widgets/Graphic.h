#pragma once

#include "engine/base/Colour.h"
#include "engine/scene/Component.h"

// Something drawn in a colour: a picture or a text.
class Graphic : public Component {
public:
    Colour GetColour() const { return color; }
    void SetColour(Colour colour) { color = colour; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    Colour color;
};
