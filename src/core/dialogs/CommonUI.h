/*
 * Declares a dialog that its caller fills through ShowCommonInfo, whose last argument picks one of
 * two nodes to show.
 */
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Button;
class Text;

// The information dialog.
class CommonUI : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    void ShowCommonInfo(std::string_view Title, std::string_view Content, bool IsReward);

private:
    void OnClickClose();

    Handle<Text> TxtTitle, TxtContent;
    Handle<Button> BtnClose;
    Handle<Node> NoReward, mReward;
};
