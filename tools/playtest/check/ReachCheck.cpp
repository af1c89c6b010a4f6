/*
 * Looks for rows that play can never arrive at. CheckReach builds one ReachCheck for a single Run,
 * whose five passes stand alone: items follow from the drop groups that pay out, people from the
 * recruit rows, careers from recruits through advancement, events from their days and votes,
 * endings from their conditions. The passes share the tables, which they read, and the findings,
 * to which they add. Cells are indexed by position without a look at their shape, so the tables
 * must have been read and found sound before this runs.
 */
#include <algorithm>
#include <set>

#include "business_day/events/DayEvents.h"
#include "core/tables/Constants.h"
#include "core/tables/Ids.h"
#include "core/tables/Tables.h"
#include "core/util/Util.h"
#include "engine/base/Format.h"
#include "meta/achievements/AchieveManager.h"
#include "playtest/check/Checks.h"

namespace {

// The monsters' and the live teams'. The office's maps do not count, since ordinary play never opens the office.
constexpr std::array kGroupsDrawnInPlay{101, 102, 103, 2001, 2002, 2003, 2004};
// A day up to kLastEarlyDay has the early length, so kLastEarlyDay + 1, which is 3, stands for an
// ordinary day below.
constexpr int kDaysPerWeek = 7, kDailyEvents = 3, kStoryOptions = 3, kLastEarlyDay = 2;

std::vector<int> Numbers(std::string_view cell) {
    return Util::ParseStringToIntList(cell);
}

class ReachCheck {
public:
    ReachCheck(const Tables& tables, Findings& findings) : t(tables), findings_(findings) {}

    void Run() {
        CheckItems();
        CheckPeople();
        CheckCareers();
        CheckEvents();
        CheckEndings();
    }

private:
    // Counts one check whether or not the row is reached; `obstacle` is used only for a row that
    // is not.
    template <class Row>
    void Expect(const Table<Row>& table, const Row& row, bool reached, std::string_view obstacle) {
        findings_.Expect(reached, fmt::format("{}.csv, row {}", table.name, IdOf(row)), "out of reach: {}", obstacle);
    }

    // Takes the first number in the first row of the run; at(0) throws if that cell holds no
    // number.
    int Constant(const ConstantRun<int>& run) const { return Numbers(t.ConstantEntity.At(run.first).Value).at(0); }

    std::vector<const EventBiaoData*> Events(DayEventType type) const {
        return t.mEventBiao.Where([type](const auto& row) { return IsOfType(row, type); });
    }

    // Gathers the drop groups from which a player can be paid: the fixed ones above, then those
    // behind the answers' drops and the rewards of guild tasks and daily purchases. CheckItems
    // turns the groups into items.
    std::set<int> GroupsThatPay() const {
        std::set<int> groups(kGroupsDrawnInPlay.begin(), kGroupsDrawnInPlay.end());
        // The second number of DropType1 is the group, so a cell of "1,205" adds group 205. A drop
        // id without a row must have been refused earlier, since it is looked up here directly.
        const auto addDrop = [&](int drop) { groups.insert(Numbers(t.DropEntity.At(drop).DropType1).at(1)); };
        for (int answer = 0; answer < constant::kAnswerDrops.count; ++answer)
            addDrop(Constant(constant::kAnswerDrops.At(answer)));
        for (const DayEventType type : {DayEventType::GuildTask, DayEventType::DailyPurchase}) {
            for (const EventBiaoData* commission : Events(type))
                std::ranges::for_each(Numbers(commission->Reward), addDrop);
        }
        return groups;
    }

    // The merchant sells any shelf good, but too seldom to be its only source.
    void CheckItems() {
        const std::set<int> groups = GroupsThatPay();
        // Coins count as reached without any drop entry.
        std::set<int> items{ItemId::kCoins};
        // An entry with no amount or no weight gives nothing, so being in a paying group is not
        // enough to reach its item.
        for (const DropConfigData& entry : t.mDropConfig.Sheet1) {
            if (groups.contains(entry.DropGroup) && entry.DropNum > 0 && entry.DropWeight > 0)
                items.insert(entry.ItemID);
        }
        for (const ItemData& item : t.mItem.Sheet1) {
            Expect(t.mItem, item, items.contains(item.Id), "no haul, monster, award or answer gives this item");
        }
    }

    void CheckPeople() {
        for (const StaffNameData& person : t.StaffName.Sheet1) {
            // One row in the range of pools is enough, both ends included. A person whose rows all
            // have a RecruitType outside it is reported.
            const auto* recruit = t.mStaffRecruit.First([&](const auto& row) {
                return row.StaffName == person.ID && row.RecruitType >= RecruitType::Putong &&
                       row.RecruitType <= RecruitType::Guide_Sheshou;
            });
            Expect(t.StaffName, person, recruit, "this person is in no pool");
        }
    }

    void CheckCareers() {
        std::set<int> careers;
        for (const StaffRecruitData& recruit : t.mStaffRecruit.Sheet1) careers.insert(recruit.StaffCareer);
        // Repeats until a pass adds no career. exchange returns the size before the last pass and
        // stores the present one: with 3 careers recruited, 0 against 3 runs a pass; if that makes
        // 5, 3 against 5 runs another; 5 against 5 stops. Repeating makes the order of rows
        // irrelevant, and a circle of advancements still ends because the set can only grow.
        for (size_t known = 0; std::exchange(known, careers.size()) != careers.size();) {
            for (const StaffCareerData& career : t.mStaffCareer.Sheet1) {
                if (!careers.contains(career.Id)) continue;
                for (const int next : Numbers(career.Advancement)) careers.insert(next);
            }
        }
        for (const StaffCareerData& career : t.mStaffCareer.Sheet1) {
            Expect(t.mStaffCareer, career, careers.contains(career.Id), "nobody has this career or awakens into it");
        }
    }

    void ExpectEvent(const EventBiaoData& event, bool reached, std::string_view obstacle) {
        Expect(t.mEventBiao, event, reached, obstacle);
    }

    // The second counts from 0 and must be below the day's length: in a day of 100 seconds, 99
    // passes and 100 does not.
    void ExpectBeforeNightfall(const EventBiaoData& event, int day) {
        const int length = Constant(day <= kLastEarlyDay ? constant::kEarlyDaySeconds : constant::kDaySeconds);
        ExpectEvent(event, event.SecondDayDelay >= 0 && event.SecondDayDelay < length, "its second is not in the day");
    }

    void CheckEvents() {
        for (const EventBiaoData* task : Events(DayEventType::GuildTask)) {
            ExpectEvent(*task, task->DayDelay >= 0 && task->DayDelay < kDaysPerWeek, "its weekday is not 0 to 6");
        }
        for (const EventBiaoData* sudden : Events(DayEventType::SuddenEvent))
            ExpectBeforeNightfall(*sudden, kLastEarlyDay + 1);
        // Places are given in table order, so the first three daily events pass and a fourth is
        // reported, whatever its second. Moving rows changes which one is left out.
        for (int place = 1; const EventBiaoData* daily : Events(DayEventType::DailyEvent)) {
            ExpectEvent(*daily, place++ <= kDailyEvents, "only three daily events are played");
            ExpectBeforeNightfall(*daily, kLastEarlyDay + 1);
        }
        // insert tells whether the day was still free, so the first paper in table order keeps it
        // and later ones are reported. A negative day fails before it is inserted.
        for (std::set<int> days; const EventBiaoData* paper : Events(DayEventType::DailyPaper)) {
            ExpectEvent(*paper, paper->DayDelay >= 0 && days.insert(paper->DayDelay).second,
                        "another paper has its day");
        }
        CheckStory();
    }

    // Each step waits for the one before, and comes on its own day or never.
    void CheckStory() {
        // The first loop takes the chapters, which have an empty Decision, and must finish before
        // the second, which compares the steps with a Decision against the last chapter's day.
        // Both go in table order.
        int lastChapterDay = 0, lastEpilogueDay = 0;
        const auto story = Events(DayEventType::StoryEvent);
        for (const EventBiaoData* chapter : story) {
            if (!chapter->Decision.empty()) continue;
            // Stores this day even when the check fails, so each chapter is compared with the row
            // before it and not with the highest day so far: of days 3, 8, 5, 6 only the 5 is
            // reported. The first chapter needs a day of at least 1.
            ExpectEvent(*chapter, std::exchange(lastChapterDay, chapter->DayDelay) < chapter->DayDelay,
                        "its day is not after the chapter before");
        }
        std::set<int> votesTaken;
        bool finalChoiceSeen = false;
        for (const EventBiaoData* step : story) {
            const std::vector<int> votes = Numbers(step->Decision);
            if (votes.empty()) continue;
            // Three votes mark the final choice; any other number makes an epilogue, known by its
            // first vote. The final choice is compared with the epilogues in the rows above it,
            // and a second one fails because the flag is already set.
            if (votes.size() == kStoryOptions) {
                ExpectEvent(*step, !std::exchange(finalChoiceSeen, true) && step->DayDelay > lastEpilogueDay,
                            "it is not the one choice after the epilogues");
            } else {
                ExpectEvent(*step, CanVoteFor(votes[0]) && !votesTaken.contains(votes[0]), "no vote leads to it");
                ExpectEvent(*step, step->DayDelay > lastChapterDay, "its day is not after the last chapter");
                lastEpilogueDay = std::max(lastEpilogueDay, step->DayDelay);
            }
            // Entered after the checks, or a step would find its own vote taken.
            votesTaken.insert(votes[0]);
        }
    }

    bool CanVoteFor(int option) const {
        // Options count from 1 while `offered` counts from 0, so option 2 reads offered[1]. The
        // range test comes first because it guards that index.
        return option >= 1 && option <= kStoryOptions &&
               std::ranges::any_of(Events(DayEventType::StoryEvent), [&](const auto* chapter) {
                   // A chapter offers the first option through its caption, the other two through
                   // their rewards.
                   const std::array offered{chapter->Desc1 != 0, !chapter->Reward2.empty(), !chapter->Reward3.empty()};
                   return chapter->Decision.empty() && offered[option - 1];
               });
    }

    // An ending is shown once, so one that stands behind another gets its turn in a later run.
    void CheckEndings() {
        for (const AchieveData& ending : t.mAchieve.Sheet1) {
            const std::vector<int> condition = Numbers(ending.Condition);
            if (ending.Type == static_cast<int>(AchieveConditionType::DayWindow)) {
                // Both ends belong to the window, and days below 0 do not count: -5 to 3 still
                // holds day 0, while -5 to -1 holds none.
                Expect(t.mAchieve, ending, std::max(0, condition.at(0)) <= condition.at(1), "its window holds no day");
            } else {
                const bool story = ending.Type == static_cast<int>(AchieveConditionType::StoryPath);
                // An ending of any type other than these two is reported without its condition
                // being read here.
                Expect(t.mAchieve, ending, story && CanVoteFor(condition.at(0)), "no story leads to this ending");
            }
        }
    }

    const Tables& t;
    Findings& findings_;
};

}  // namespace

void CheckReach(const Tables& tables, Findings& findings) {
    ReachCheck(tables, findings).Run();
}
