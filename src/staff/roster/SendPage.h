#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class StaffDetails;
class StaffManagement;
class Text;
struct WuPingInfo;
struct YuanGongInfo;

// The gift page: one material from the warehouse for a lasting gain.
class SendPage : public Component {
public:
    void Init(std::shared_ptr<YuanGongInfo> yuangong);

    void Bind(Binder& binder) override;
    void Awake() override;

private:
    void RefreshItems();
    void AddRow(const std::shared_ptr<WuPingInfo>& stack);
    void Send();

    std::shared_ptr<YuanGongInfo> staff;
    std::shared_ptr<WuPingInfo> CurrentSelect;
    Handle<Text> selectedCount_;

    Handle<Button> btnClose, btnSend;
    Handle<Text> txtDesc;
    Handle<Node> Content;
    Handle<StaffDetails> Receiver;
    Handle<StaffManagement> staffManager;
};
