#pragma once

#include "business_day/MainManager.h"
#include "business_day/YingYe.h"
#include "business_day/events/DayEvents.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "business_day/shelves/ListingManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "night_defence/buffs/BuffManager.h"
#include "support/PlayTest.h"

// Day 0 has no events, so a test that does not ask for another day is never interrupted.
class DayTest : public PlayTest {
protected:
    // `arrange` changes the tables or the save on the title screen, before the day starts.
    void OpenShop(const std::string& members = "", const std::function<void()>& arrange = {}) {
        Launch(Offline(PastTutorial(members)));
        if (arrange) arrange();
        LogIn();
    }

    void LogIn() {
        play->Tap("BtnLogin");
        play->Until("MainView");
        play->Step();
    }

    void Relaunch() {
        play->Relaunch();
        LogIn();
    }

    // The n-th kind of sellable goods.
    static const ItemData& Goods(size_t n) {
        return *Data().mItem.Where([](const auto& item) { return item.Type == GoodsType::kShelfGoods; }).at(n);
    }

    static void EmptyWarehouse() {
        for (const auto& [key, stack] : Market().WuPingDic) stack->WuPingNumber = 0;
    }

    static HuoJIaItem& Shelf(size_t index) { return *ListingManager::Shelves().at(index); }

    static int UnitsOnShelves() {
        int units = 0;
        for (const HuoJIaItem* shelf : ListingManager::Shelves()) units += shelf->Count();
        return units;
    }

    // The name under which a script finds a shown text.
    static std::string Quoted(const std::string& text) { return '"' + text + '"'; }
};
