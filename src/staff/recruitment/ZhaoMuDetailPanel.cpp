/*
 * Publishes a notice of the chosen kind and hands its type to the result page, which draws the
 * candidates. The toggles set emType, which decides the description, the price and the pool that
 * is checked. All kinds share one cooldown, kept in the market record as an end time, so it
 * carries on when the page closes. The paid button and the video both end in FaBuOnClick.
 */
#include "staff/recruitment/ZhaoMuDetailPanel.h"

#include <array>

#include "core/ads/RewardedVideoFlow.h"
#include "core/audio/MusicHelper.h"
#include "core/dialogs/Toasts.h"
#include "core/save/LocalDataMgr.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Time.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "staff/recruitment/ZhaoMuJieGuo.h"

namespace {

namespace text {
constexpr int kNotEnoughCoins = 10056;
}  // namespace text

// In the order of the notices.
constexpr std::array<std::string_view, 3> kDescriptions{
    "从难民中招一批可以参与日常升战战斗的普通人，这些人良莠不齐，请不要抱有太大的期望。",
    "从专业人群中招一批可以参与日常战斗的专业人士，这些人受过培训，可以肩负更多工作。",
    "精英人士慕名而来，这些人能力很强，可以重用。",
};

int PriceOf(RecruitType type) {
    // Recruit types count from 1 and the prices from 0, so type 1 reads entry 0.
    return Constant(constant::kNoticePrices.At(static_cast<int>(type) - 1));
}

}  // namespace

void ZhaoMuDetailPanel::Bind(Binder& binder) {
    BIND(Notices, txtDesc, txtPrice, txtTimeCount, Cooldown, btnFabu, btnRefresh, zhaomujieguoPanel);
}

void ZhaoMuDetailPanel::Awake() {
    for (size_t i = 0; i < Notices.size(); ++i) {
        Notices[i]->OnChange([this, type = static_cast<RecruitType>(i + 1)](bool on) {
            if (!on) return;
            PlayClick();
            emType = type;
            RefreshByType();
        });
    }
    btnFabu->OnClick(this, &ZhaoMuDetailPanel::FaBuOnClick);
    btnRefresh->OnClick(this, &ZhaoMuDetailPanel::OnClick_Refresh);
}

void ZhaoMuDetailPanel::OnEnable() {
    // Switched off quietly first, so that switching it on is a real change and runs the handler
    // even if it was on before. That handler sets emType back to the first kind and fills in the
    // texts.
    Notices.front()->SetOnQuietly(false);
    Notices.front()->SetOn(true);
    ShowCooldown();
}

void ZhaoMuDetailPanel::RefreshByType() {
    txtDesc->SetText(kDescriptions.at(static_cast<size_t>(emType) - 1));
    txtPrice->SetText(Format("金币：{0}", PriceOf(emType)));
}

// Once is enough: the window stops the world clock for as long as it is open.
void ZhaoMuDetailPanel::ShowCooldown() {
    // With an end time of 500 and a world time of 380, 120 seconds are left. Once the flag is set
    // it stays set until the next notice is published.
    const float secondsLeft = Market().Zhaomu_Time - Market().WorldTiem;
    if (secondsLeft <= 0) Market().IsZhaomuTime = true;
    const bool ready = Market().IsZhaomuTime;
    btnFabu->SetActive(ready);
    btnRefresh->SetActive(!ready);
    Cooldown->SetActive(!ready);
    if (!ready) txtTimeCount->SetText(FormatCountdown(secondsLeft));
}

// Tells the player why not.
bool ZhaoMuDetailPanel::MayPublish() const {
    if (Market().MarketCoin < PriceOf(emType)) {
        ShowToast(TextOf(text::kNotEnoughCoins));
        return false;
    }
    if (Data().RecruitPool(emType).empty()) {
        ShowToast("这类人才已经招完了");
        return false;
    }
    return true;
}

void ZhaoMuDetailPanel::FaBuOnClick() {
    PlayClick();
    // The cooldown is not tested here, because the video path comes through while it is still
    // running. The plain button is hidden during that time.
    if (!MayPublish()) return;
    Saves().Set_Coin(-PriceOf(emType));
    Market().Zhaomu_Time = Market().WorldTiem + Constant(constant::kNoticeCooldownSeconds);
    Market().IsZhaomuTime = false;
    zhaomujieguoPanel->Init(emType);
}

// Nobody should sit through a video only to be refused after it.
void ZhaoMuDetailPanel::OnClick_Refresh() {
    // A refusal plays the click here. Otherwise FaBuOnClick plays it once the video is granted,
    // which is why the flow's own sound is off. The video skips only the wait: the notice is still
    // paid for in coins.
    if (!MayPublish()) return PlayClick();
    RewardedVideoFlow::Run({.grant = [this] { FaBuOnClick(); },
                            .clickLog = "看广告",
                            .rewardLog = "广告播放完毕，执行招募刷新cd",
                            .clickSound = false});
}
