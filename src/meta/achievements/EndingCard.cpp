/*
 * Fills a card from one row of the achievement table: the picture path comes from the ending's id,
 * the texts from text ids. Derived classes call ShowEnding from their Init, once Bind has filled
 * the handles.
 */
#include "meta/achievements/EndingCard.h"

#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

void EndingCard::Bind(Binder& binder) {
    BIND(Img_Plate, Txt_Title_Content, Txt_Conditions, Obj_Coid, Txt_Rewards_Coid_Number, Obj_Materials,
         Txt_Rewards_Materials_Number);
}

void EndingCard::ShowEnding(int id) {
    const AchieveData& ending = Data().AchieveEntity.At(id);
    Img_Plate->SetPicture(Format("Art/Endings/{0}", id));
    Txt_Title_Content->SetText(TextOf(ending.Name));
    Txt_Conditions->SetText(TextOf(ending.ConditionDescription));

    // Item id first, then the amount: "5,20" is 20 of item 5. Any item other than coins shows in
    // the materials box.
    const std::vector<int> itemAndAmount = Util::ParseStringToIntList(ending.Reward, ',');
    const bool coins = itemAndAmount.at(0) == ItemId::kCoins;
    Obj_Coid->SetActive(coins);
    Obj_Materials->SetActive(!coins);
    (coins ? Txt_Rewards_Coid_Number : Txt_Rewards_Materials_Number)->SetNumber(itemAndAmount.at(1));
}
