#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class GiftItem;
class StaffDetails;
class StaffManagement;
class Text;
struct YuanGongInfo;

// The gift page: one material from the warehouse for a lasting gain.
class SendPage : public Component {
public:
    void Init(std::shared_ptr<YuanGongInfo> yuangong);
    // Selects a material and says what it does.
    void Refresh(GiftItem& tile);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void RefreshItems();
    void Send();

    std::shared_ptr<YuanGongInfo> staff;
    Handle<GiftItem> CurrentSelect;

    Handle<Button> btnClose, btnSend;
    Handle<Text> txtDesc;
    Handle<Node> Content;
    Handle<StaffDetails> Receiver;
    Handle<StaffManagement> staffManager;
};
