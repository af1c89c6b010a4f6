/*
 * Acts for the tutorial's pointer button, which stands over one control among many. Init receives
 * the step and the target from the page, and a press performs the step on that target and then
 * passes the page. A picked defender is left in GuideManager's info, where the later placing step
 * takes it up.
 */
#include "meta/tutorial/GuideBtn.h"

#include "business_day/shelves/HuoJIaItem.h"
#include "core/audio/MusicHelper.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "meta/tutorial/GuideBg.h"
#include "meta/tutorial/GuideManager.h"
#include "meta/tutorial/GuideStep.h"
#include "night_defence/roster/BattleIconItem.h"
#include "night_defence/screen/NightPanelUI.h"

namespace {

using enum GuideStepType;

// The light takes this long to close in, and the click delay counts from then.
constexpr float kArrivalSeconds = 0.2f;

// Expects a pick step: anything but the first two types gets the third label.
std::string_view PickLabel(GuideStepType type) {
    return type == PickArcher ? "选择弓箭手" : type == PickThrower ? "选择投手" : "选择盾卫";
}

}  // namespace

void GuideBtn::Bind(Binder& binder) {
    BIND(Txt_Occupation, Txt_Position);
    binder.Sibling(Btn_Guide);
}

void GuideBtn::Init(const GuideData& step, Node& target) {
    step_ = &step;
    target_ = &target;
    Txt_Position->SetActive(TypeOf(step) == PlaceOnSlot);
    Txt_Occupation->SetActive(IsPickStep(step));
    if (IsPickStep(step)) Txt_Occupation->SetText(PickLabel(TypeOf(step)));

    Btn_Guide->OnClick(this, &GuideBtn::OnClick_Btn);
    // With a click delay of 0.5 seconds the button is enabled after 0.7, in real time, so a paused
    // game does not hold it back.
    AfterReal(kArrivalSeconds + ClickDelaySeconds(step), [this] { Btn_Guide->SetInteractable(true); });
}

void GuideBtn::OnClick_Btn() {
    // If the target is gone, the action is skipped but the page still passes, so the tutorial goes
    // on.
    if (target_) Press(*target_);
    GetNode().GetInParents<GuideBg>()->Pass();
}

void GuideBtn::Press(Node& target) const {
    GuideManager& guide = GuideManager::Instance();
    switch (TypeOf(*step_)) {
        case PickArcher:
        case PickThrower:
        // Stores whom the player picked, then falls through to switch on the icon's toggle as for
        // goods and staff.
        case PickShieldGuard: guide.info = target.Require<BattleIconItem>()._info; [[fallthrough]];
        case PickGoods:
        case PickStaff: return target.Require<Toggle>().SetOn(true);
        // Uses the info stored by an earlier pick step.
        case PlaceOnSlot: PlayClick(); return guide.Generate_Role(target);
        case MoraleFly:
            PlayClick();
            guide.Is_First_Fly = true;
            return NightPanelUI::Instance->MoraleFly();
        case PointShelf: return target.Require<HuoJIaItem>().OnClick_Shangjia();
        default: return;
    }
}
