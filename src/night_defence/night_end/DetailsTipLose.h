#pragma once

#include "engine/scene/Component.h"

class Button;
class StaffDetails;
struct YuanGongInfo;

// One member's details on the defeat screen.
class DetailsTipLose : public Component {
public:
    void Init(const YuanGongInfo& info);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    Handle<StaffDetails> Details;
    Handle<Button> Btn_Close;
};
