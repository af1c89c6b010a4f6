#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class StaffDetails;
struct YuanGongInfo;

// One member's details on the pre-battle screen, where an injury is healed for free.
class DetailsTip : public Component {
public:
    void Init(std::shared_ptr<YuanGongInfo> info);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void Heal();
    void Close();

    Handle<StaffDetails> Details;
    Handle<Button> Btn_Recovery, Btn_Sure, Btn_Close;
    std::shared_ptr<YuanGongInfo> _Info;
};
