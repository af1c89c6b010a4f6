/*
 * Declares the card for one offered buff: Init fills it, and the enable and pointer hooks drive
 * its pressed look.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct Buff;

// One card of the buff choice.
class BuffItem : public Component {
public:
    void Init(const Buff& buffInfo);

    void Bind(Binder& binder) override;
    // Clears the pressed look, so a card hidden in mid-press comes back released.
    void OnEnable() override { ShowPressed(false); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp() override { ShowPressed(false); }

    // Public because BuffPanel attaches the click handler and locks the button while the panel
    // opens.
    Handle<Button> button;

private:
    void ShowPips(const Buff& buff);
    void ShowPressed(bool pressed);

    Handle<Text> txtTitle, txtDesc, txtTarget;
    Handle<Image> Icon, Picture;
    Handle<Node> Content, Outline;
};
