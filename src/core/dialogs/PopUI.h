#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Text;

// One toast. It returns itself to the pool.
class PopUI : public Component {
public:
    void Bind(Binder& binder) override;
    // Shows the text, and returns to the pool after the seconds of real time.
    void Show(std::string_view text, bool plain, float seconds);

private:
    Handle<Text> Txt_Pop;
    float padding = 0;  // above and below the text together
};
