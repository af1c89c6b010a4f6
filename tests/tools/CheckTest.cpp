/*
 * Plants faults in the game's tables and in a piece of source text, then expects the checks to
 * report those and nothing else. Both tests compare the complete list of problems, so a false
 * alarm fails them as surely as a missed fault.
 */
#include "business_day/events/DayEvents.h"
#include "core/tables/DataManager.h"
#include "playtest/check/Checks.h"
#include "support/RulesTest.h"

namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

using Check = RulesTest;

TEST_F(Check, FindsWhatNothingReaches) {
    // A separate set of tables, so the edits below do not touch the ones the running game uses.
    Tables tables;
    tables.SetEntity(Game::Current().AssetDir() / "tables");
    // The result of the search is dereferenced unchecked, so the sheet must hold an event of each
    // type asked for.
    const auto firstEvent = [&](DayEventType type) -> EventBiaoData& {
        return *std::ranges::find(tables.mEventBiao.Sheet1, static_cast<int>(type), &EventBiaoData::EventType);
    };
    // Every drop of the last item must lose its weight, as one left over would still give it.
    for (DropConfigData& entry : tables.mDropConfig.Sheet1) {
        if (entry.ItemID == tables.mItem.Sheet1.back().Id) entry.DropWeight = 0;
    }
    tables.mStaffRecruit.Sheet1[0].RecruitType = RecruitType{};
    firstEvent(DayEventType::GuildTask).DayDelay = 7;
    firstEvent(DayEventType::SuddenEvent).SecondDayDelay = 9999;
    firstEvent(DayEventType::StoryEvent).DayDelay = 999;
    tables.mAchieve.Sheet1.back() = {.Type = 1, .Condition = "9,8"};
    tables.mAchieve.Sheet1.front() = {.Type = 2, .Condition = "4"};

    Findings findings;
    // Seven faults are planted and seven problems expected, so the untouched rows must bring up
    // none.
    CheckReach(tables, findings);
    EXPECT_THAT(findings.problems,
                UnorderedElementsAre(HasSubstr("gives this item"), HasSubstr("in no pool"), HasSubstr("weekday"),
                                     HasSubstr("second is not in the day"), HasSubstr("after the chapter before"),
                                     HasSubstr("holds no day"), HasSubstr("no story leads")));
}

TEST_F(Check, FindsWhatCodeNamesInVain) {
    constexpr std::string_view kCode = R"(
namespace text {
constexpr int kCoins = 1001;
}
void Show() {
    label.SetText(Format(TextOf(text::kCoins), Sum(1, 2)));
    icon.SetPicture("Icons/Coin");
    icon.SetPicture("Icons/Nothing");
    icon.SetPicture(fmt::format("Icons/Goods/{}", id));
    music.PlayEffect(Config::Silence);
})";
    Findings findings;
    const NamedText named[] = {{1001, "kCoins", "Show.cpp", 3}};
    // Sum(1, 2) must count as one value despite its comma. The existing coin picture and the path
    // built with a placeholder must pass unreported.
    CheckSource("Show.cpp", kCode, R"(Silence = "无声";)", named, Data(), findings);
    EXPECT_THAT(findings.problems,
                UnorderedElementsAre(HasSubstr("is given 1 values"), HasSubstr("Icons/Nothing"), HasSubstr("无声")));
}

}  // namespace
