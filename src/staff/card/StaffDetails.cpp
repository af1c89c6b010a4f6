/*
 * Fills a panel with one staff member's identity, figures and traits, or shows its empty state.
 * Show returns early on null, so the three helpers can rely on a member. The panel is refilled in
 * place, and each helper has to overwrite or clear what the previous member left.
 */
#include "staff/card/StaffDetails.h"

#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/layout/Instantiate.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "staff/card/Portrait.h"

namespace {

namespace text {
// Ids for TextOf; each text serves as a pattern that Format completes with one figure.
constexpr int kCollection = 10231;
constexpr int kAttack = 10232;
constexpr int kHitPoints = 10234;
constexpr int kRange = 10249;
}  // namespace text

}  // namespace

void StaffDetails::Bind(Binder& binder) {
    BIND(Filled, Nobody, txtContent, Frame, Icon, Img_Occupation, Traits);
    BIND(txtName, Txt_Icon, txtLevel, txtMaxLevel, txtCareer, txtDesc);
    BIND(txtAttack, txtHp, txtCollect, txtAtkType, txtDistance, txtAtkSpeed, txtAtkArea);
}

void StaffDetails::Show(const YuanGongInfo* member) {
    Filled->SetActive(member != nullptr);
    Nobody->SetActive(member == nullptr);
    if (!member) return;
    ShowIdentity(*member);
    ShowFigures(*member);
    ShowTraits(*member);
}

void StaffDetails::ShowIdentity(const YuanGongInfo& member) {
    const StaffCareerData& career = CareerOf(member);
    const Colour colour = DataManager::Career(career.CareerType);
    // A career of type 10130 is tier 3 and gets "Art/Staff/Portrait3".
    Frame->SetPicture(Format("Art/Staff/Portrait{0}", TierOf(career)));
    ShowPortrait(member, *Icon, *Txt_Icon);
    txtName->SetText(Data().GetYuanGongName(member.Name));
    txtLevel->SetText(Format("Lv.{0}", member.Level));
    txtLevel->SetColour(colour);
    txtMaxLevel->SetText(Format("/{0}", career.MaxLevel));
    txtCareer->SetText(TextOf(career.Name));
    txtCareer->SetColour(colour);
    txtDesc->SetText(TextOf(career.CareerDescr));
}

void StaffDetails::ShowFigures(const YuanGongInfo& member) {
    // These three figures come from GetStaffAttr, whereas range and speed below are read straight
    // from the member.
    const auto figure = [&](int textId, EM_StaffAttrType type) {
        return Format(TextOf(textId), DataManager::GetStaffAttr(type, member));
    };
    txtAttack->SetText(figure(text::kAttack, EM_StaffAttrType::attack));
    txtHp->SetText(figure(text::kHitPoints, EM_StaffAttrType::hp));
    txtCollect->SetText(figure(text::kCollection, EM_StaffAttrType::collect));
    Img_Occupation->SetPicture(DataManager::AtkType_Icon(member.atkType));
    txtAtkType->SetText(Data().AtkTypeCover(member.atkType));
    txtDistance->SetText(Format(TextOf(text::kRange), member.atkDistance));
    // The text reads as seconds per attack, so a smaller number means a faster attacker.
    txtAtkSpeed->SetText(Format("攻速：{0}秒/次", member.atkSpeed));
    // Any type other than pao is described as hitting a single target, including one added later.
    txtAtkArea->SetText(member.atkType == EM_AtkType::pao ? "范围攻击" : "单体攻击");
}

void StaffDetails::ShowTraits(const YuanGongInfo& member) {
    // Without this the lines of the previous member would stay above the new ones.
    txtContent->DestroyChildren();
    for (const EntryTableData& trait : member.StaffEffect) {
        Instantiate<Text>("Prefabs/Item/TraitLine", *txtContent).SetText(trait.Desc);
    }
    // The panel may still be scrolled down from the previous member's list.
    Traits->ScrollToStart();
}
