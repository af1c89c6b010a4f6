#pragma once

#include <algorithm>

#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/save/Warehouse.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Format.h"
#include "engine/widgets/Text.h"
#include "support/PlayTest.h"

// A rich shop with its six starting staff, on a day that neither ends nor brings events.
class StaffTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Enter(R"("CurrentDay": 1, "MarketCoin": 9000000, "MarketCaiLiao": 90000, "Battle_Time": 90000,
                 "fTodayStartTime": 90000)");
    }

    static StaffList& Roster() { return Market().CurrentHasYuanGongList; }
    static YuanGongInfo& Member(size_t index) { return *Roster().at(index); }

    // Whether the named node, or one inside it, shows exactly this text.
    bool Reads(std::string_view name, std::string_view text) const {
        return std::ranges::any_of(play->Get(name).GetAll<Text>(),
                                   [&](const Text* label) { return label->IsShown() && label->ShownText() == text; });
    }

    // Kills the game, so that only what it has saved by itself comes back.
    void CrashAndReturn() {
        play->Crash();
        play->Tap("BtnLogin");
    }

    // The tap shows the toast and leaves the save as it was.
    void ExpectRefusal(std::string_view control, std::string_view toast) {
        SCOPED_TRACE(toast);
        ASSERT_TRUE(play->WaitFor([&] { return !play->Shows(toast); }));
        const std::string before = Saves().MarketJson();
        play->Tap(control);
        EXPECT_TRUE(play->Shows(toast));
        EXPECT_EQ(Saves().MarketJson(), before);
    }
};
