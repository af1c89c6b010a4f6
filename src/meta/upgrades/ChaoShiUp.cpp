/*
 * Fills the supermarket's card, up to level 50, and carries a new level over to the running shop.
 * ShowFigures only writes labels, while ApplyLevel, called after an upgrade, changes the customer
 * interval and sets up the shelves again.
 */
#include "meta/upgrades/ChaoShiUp.h"

#include <cmath>

#include "business_day/MainView.h"
#include "business_day/YingYe.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "core/events/EventManager.h"
#include "core/save/LocalDataMgr.h"
#include "engine/layout/Binder.h"
#include "engine/widgets/Text.h"

namespace {

// These columns count from 100: 130 is a bonus of 30 percent.
float Bonus(float column) {
    // 130 leaves 30 and 100 leaves 0, so the columns are expected to stay below 200.
    return std::fmod(column, 100.f);
}

}  // namespace

ChaoShiUp::ChaoShiUp() : BuildingCard(BuildingId::kSupermarket, 50, EventClass::ChaoshiUp) {}

void ChaoShiUp::Bind(Binder& binder) {
    BuildingCard::Bind(binder);
    BIND(Text_Attack, Text_Defense, Text_AttackSpeed, Text_MonsertNum, Text_CustomerNum, Text_PersonnelLimit,
         Text_Buy_Desire, Text_Buy_Price, Text_Next_Attack, Text_Next_Defense, Text_Next_AttackSpeed,
         Text_Next_Monster_Num, Text_Next_Customer_Num, Text_Next_PersonnelLimit);
}

int& ChaoShiUp::Level() const {
    return Market().MarketLevel;
}

void ChaoShiUp::ShowFigures(const Row& now, const Row& next) {
    ShowLevel(now);
    Text_Attack->SetText(ToText(now.Attack));
    Text_Defense->SetText(ToText(now.Durable));
    Text_AttackSpeed->SetText(Format("{0}S/次", now.AttackSpeed));
    Text_MonsertNum->SetText(Format("+{0}%", Bonus(now.MonsterNumUp)));
    Text_CustomerNum->SetText(Format("{0}秒/人", now.NumberOfCustomers));
    Text_Buy_Desire->SetText(Format("+{0}%", Bonus(now.SalesProbability)));
    Text_Buy_Price->SetText(Format("+{0}%", Bonus(now.SalesPriceADD)));
    Text_PersonnelLimit->SetNumber(now.PersonnelLimit);

    ShowGain(*Text_Next_Attack, kGain, now.Attack, next.Attack);
    ShowNext(*Text_Next_Defense, ToText(next.Durable));
    ShowNext(*Text_Next_AttackSpeed, Format("{0}S/次", next.AttackSpeed));
    // The gain is the difference of the raw columns: from 130 to 145 the label reads +45% with a
    // gain of 15%.
    ShowNext(*Text_Next_Monster_Num,
             Format(kPercentGain, Bonus(next.MonsterNumUp), Bonus(next.MonsterNumUp - now.MonsterNumUp)));
    // The figure is seconds per customer, so a smaller one is the improvement: going from 8 to 7
    // earns the note, while an unchanged 8 is shown plain.
    const bool busier = next.NumberOfCustomers < now.NumberOfCustomers;
    ShowNext(*Text_Next_Customer_Num,
             Format(busier ? "{0}秒/人 <color=#4FE602>(提升)</color>" : "{0}秒/人", next.NumberOfCustomers));
    ShowGain(*Text_Next_PersonnelLimit, kGain, now.PersonnelLimit, next.PersonnelLimit);
}

void ChaoShiUp::ApplyLevel() {
    // The level has gone up by now, so this is the new row. The interval is copied into the save
    // first, because the next line reads it back from there.
    Market().CustomerNum = CurrentRow().NumberOfCustomers;
    YingYe::instance->QuickenTo(static_cast<float>(Market().CustomerNum));
    for (HuoJIaItem* shelf : MainView::Instance->ItemPanel->GetAll<HuoJIaItem>()) shelf->IiniData();
}
