#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

class Button;
class Text;

// An item that acts on every monster at once.
struct Daoju {
    std::string_view name, desc;
    std::function<void()> action;
};

// One item's card.
class DaojuItem : public Component {
public:
    void Bind(Binder& binder) override;

    void Init(const Daoju& daoju, int count);

private:
    Handle<Text> txtNum, txtName, txtDesc;
    Handle<Button> btnUse;
};
