#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

class Button;
class Text;

// Plain; opening the shop; closing it; a night survived; the daily video bonus.
enum class EM_OKType { None, kaishiyingye, dayang, fangyuChenggong, ADforAddCoin };

// The confirmation dialog. It pauses the game while it is open.
class OKPanel : public Component {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void OnEnable() override { HoldPause(); }

    // Opens it; `tCallBack` runs only if the player confirms.
    void Init(std::function<void()> tCallBack, std::string_view msg, EM_OKType emType = EM_OKType::None);

private:
    void ShowByType(EM_OKType type);
    void ShowAdOffer();
    void OKOnClick();
    void CancelOnClick();
    void ADOnClick();
    void Confirm();

    Handle<Button> BtnOK, BtnCancel, BtnAd;
    Handle<Text> txtDesc, txtYingYeJieSuan, txtFangYuJieSuan;
    Handle<Text> textGold, textCailiao, Txt_Number;
    Handle<Node> celve, transGold;
    std::function<void()> mCallBack;
};
