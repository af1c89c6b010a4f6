/*
 * Declares a window that lists goods as rows under one node and shows coins and materials in
 * blocks of their own.
 */
#pragma once

#include "core/save/Records.h"
#include "engine/scene/Component.h"

class Button;
class Text;

// Lists a reward: goods, coins and materials.
class ItemHintPanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    void Init(const StackList& lstWuPin, int nGold, int nCailiao);

private:
    Handle<Node> Content, gold, cailiao;
    Handle<Text> txtGold, txtCailiao;
    Handle<Button> close;
};
