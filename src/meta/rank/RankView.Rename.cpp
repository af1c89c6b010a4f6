/*
 * Runs the rename dialog of the rank window, from the edit button to the server's verdict. Typing
 * stores the name in RankManager, and either confirm button ends in SendName, the ad button by way
 * of a rewarded video. The reply comes back to SetName_CallBack, which accepts or refuses the name
 * that was sent. Is_LooK_Ads in RankManager remembers between request and reply that a video was
 * watched.
 */
#include "meta/rank/RankView.h"

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "meta/rank/RankItem.h"
#include "meta/rank/RankManager.h"
#include "services/Exchange.h"
#include "services/account/NetManager.h"

void RankView::BindRenameButtons() {
    Btn_Edit->OnClick(this, &RankView::OnClick_Edit);
    Btn_Sure->OnClick(this, &RankView::OnClick_Sure);
    Btn_Ads_Sure->OnClick(this, &RankView::OnClick_Ads_Sure);
    Btn_Amend_Close->OnClick(this, &RankView::OnClose_Amend_Close);
    Txt_Name->OnChange([this](const std::string& text) { Have_Input_Field(text); });
}

void RankView::OnClick_Edit() {
    PlayClick();
    Obj_Amend->SetActive(true);
    Txt_Title_Detection->SetActive(false);
    OfferRename();
}

void RankView::OfferRename() {
    // Exactly one of the two confirm buttons is shown, so this must run again whenever the
    // manager's answer may have changed.
    const bool free = RankManager::Is_The_Second_Detectio();
    Btn_Sure->SetActive(free);
    Btn_Ads_Sure->SetActive(!free);
}

void RankView::Have_Input_Field(const std::string& Str) {
    RankManager::Instance().Play_Name = Str;
    // Both buttons are updated, since a refusal can swap which of them is visible.
    Btn_Sure->SetInteractable(!Str.empty());
    Btn_Ads_Sure->SetInteractable(!Str.empty());
}

void RankView::OnClick_Sure() {
    Log::Info("点击修改");
    PlayClick();
    SendName();
}

void RankView::OnClick_Ads_Sure() {
    // The window may be gone when the video ends, so the callback holds a handle and checks it.
    const auto grant = [view = Handle<RankView>(this)] {
        RankManager::Instance().Is_LooK_Ads = true;
        if (view) view->SendName();
    };
    RewardedVideoFlow::Run({.grant = grant, .clickLog = "观看广告修改名字", .rewardLog = "广告播放完毕，执行招募"});
}

void RankView::SendName() {
    // The player may type on before the reply comes, so the name that was sent travels with the request.
    NetManager::Instance->SetName(
        [view = Handle<RankView>(this), name = RankManager::Instance().Play_Name](const std::string& reply) {
            if (view) view->SetName_CallBack(reply, name);
        });
}

void RankView::SetName_CallBack(const std::string& Obj, const std::string& sentName) {
    const auto reply = ReadReply<ReSetName>(Obj);
    // A reply that cannot be read, or that has no data, leaves the dialog as it is.
    if (!reply || !reply->data) return;
    const std::string& code = reply->data->error_code;
    if (code == ErrorCode::kOk) AcceptName(sentName);
    if (code == ErrorCode::kNameViolation) RefuseName("角色名称违规");
    if (code == ErrorCode::kNameRepeat) RefuseName("角色名称重复");
}

void RankView::AcceptName(const std::string& name) {
    RankManager& ranks = RankManager::Instance();
    Obj_Amend->SetActive(false);
    RankManager::Save_Date();
    ranks.Rename(name);
    // The refresh reads PlayData from the manager, so it comes after Rename. The board's rows are
    // then changed in place, which keeps the scroll position.
    update_Play_Data();
    for (RankItem* row : Content->GetAll<RankItem>()) {
        if (ranks.IsThePlayer(row->_Data)) row->ShowName(name);
    }
}

void RankView::RefuseName(std::string_view reason) {
    Txt_Title_Detection->SetText(reason);
    Txt_Title_Detection->SetActive(true);
    // Reads and clears the flag in one step. After a watched video and a repeated name, the flag
    // goes from true to false, the next rename is made free, and OfferRename can show Btn_Sure. A
    // refusal without a video stops here.
    if (!std::exchange(RankManager::Instance().Is_LooK_Ads, false)) return;
    RankManager::MakeNextRenameFree();
    OfferRename();
}

void RankView::OnClose_Amend_Close() {
    PlayClick();
    Obj_Amend->SetActive(false);
}
