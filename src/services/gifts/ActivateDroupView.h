/*
 * A window that ActivateManager opens when a code pays.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;

// What a gift code brought.
class ActivateDroupView : public Component {
public:
    static inline Handle<ActivateDroupView> Instance;

    void Bind(Binder& binder) override;
    void Awake() override;

    // ActivateManager empties this node before each payout, then adds the new rows.
    Handle<Node> Content;

private:
    void OnClick_Close() { SetActive(false); }

    Handle<Button> Btn_Close;
};
