/*
 * Tests what a single cell cannot show: that ids, drops, texts and pictures named by one table
 * exist and have the shape their use needs. `Run` sends the rows of a table through `Each`, which
 * moves a shared cursor (`sheet_` and `row_`) and calls the `Check` overload for that row type.
 * Failures go through `Expect`, which reads that cursor to name the place. Rules on whole tables
 * come next and throw `DataError` themselves, as a missing row has no place in a sheet. The loop
 * search runs last and sets the cursor again. The tables must be filled and indexed before any of
 * this starts.
 */
#include "core/tables/References.h"

#include <algorithm>
#include <regex>
#include <unordered_map>

#include "core/tables/Constants.h"
#include "core/tables/Ids.h"
#include "core/tables/Lookups.h"
#include "core/tables/NamedTexts.h"
#include "core/tables/Tables.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/draw/Picture.h"

// Checks a field under its own name.
#define CELL(field) #field, row.field

namespace {

// Counts on from 1, so a commission is 1 or 5, a choice 2, 3 or 4, and a paper 6. These are the
// numbers in the EventType column, so a new kind may only go at the end.
enum EventKind { kGuildTask = 1, kSuddenEvent, kDailyEvent, kStoryEvent, kDailyPurchase, kDailyPaper };

class ReferenceCheck {
public:
    ReferenceCheck(const Tables& tables, const Sheets& sheets) : t(tables), sheets_(sheets) {}

    // The first fault ends the run, so this order decides which of several faults is reported.
    void Run() {
        Each(t.mMultilingual);
        Each(t.mItem);
        Each(t.mConstantOne);
        Each(t.mBuildingUpgrades);
        Each(t.mDrop);
        Each(t.mDropConfig);
        Each(t.mDispatch);
        Each(t.mMonsterBiao);
        Each(t.mEventBiao);
        Each(t.mEntryTable);
        Each(t.mFightSkill);
        Each(t.mStaffCareer);
        Each(t.StaffName);
        Each(t.mStaffRecruit);
        Each(t.mGuide);
        Each(t.mBubbleText);
        Each(t.mAchieve);
        Each(t.mShopMall);
        CheckRowsTheRulesNeed();
        CheckNamedTexts();
        // A loop of tutorial pages never lets the first night go; a loop of careers promotes a member for ever.
        NoLoops(t.mGuide, "Next", [](const GuideData& row) { return std::vector{row.Next}; });
        NoLoops(t.mStaffCareer, "Advancement", [](const StaffCareerData& row) { return Integers(row.Advancement); });
    }

private:
    // Sets the cursor that `Expect` and `Refers` read, so a `Check` must not run outside this
    // loop. Overload resolution picks the `Check` by row type; a table whose row type has none
    // does not compile.
    template <class Row>
    void Each(const Table<Row>& table) {
        sheet_ = &sheets_.at(table.name);
        for (row_ = 0; row_ < table.Sheet1.size(); ++row_) Check(table.Sheet1[row_]);
    }

    // The arguments are built before the call, even for a sound row, so an expression inside a
    // message must be valid in both cases.
    void Expect(bool sound, std::string_view column, std::string_view problem) const {
        if (!sound) sheet_->Fail(row_, column, problem);
    }

    // A cell that holds the id alone "is no row"; a list cell "names" it.
    template <class Row>
    bool Refers(std::string_view column, int id, const RowIndex<Row>& index) const {
        // Compares the raw cell with the id: for id 7, a cell "7" gives "is no row of", while
        // "7,2" gives "names 7", since the reader must be told which part is wrong.
        const bool alone = sheet_->Cell(row_, column) == std::to_string(id);
        Expect(index.Contains(id), column,
               alone ? fmt::format("is no row of {}.csv", index.TableName())
                     : fmt::format("names {}, which is no row of {}.csv", id, index.TableName()));
        return true;
    }

    // Zero stands for none.
    template <class Row>
    void MayRefer(std::string_view column, int id, const RowIndex<Row>& index) const {
        if (id != 0) Refers(column, id, index);
    }

    // A text with {0} and {2} needs three values, so `valuesGiven` of 1 fails it. The default of 0
    // is for texts shown as they stand. `Refers` comes first so that a missing text is reported at
    // its cell before `At` looks it up.
    void Text(std::string_view column, int id, int valuesGiven = 0) const {
        Refers(column, id, t.MultlingualEntity);
        const int needed = PlaceholderCount(t.MultlingualEntity.At(id).Chinese);
        Expect(needed <= valuesGiven, column,
               fmt::format("names text {}, which has {} placeholders and gets {} values", id, needed, valuesGiven));
    }

    // Searches by `Id`, because `StaffCareerEntity` is keyed by `CareerType` and would answer a
    // different question.
    void Career(std::string_view column, int id) const {
        const auto* career = t.mStaffCareer.First([&](const auto& row) { return row.Id == id; });
        Expect(career, column, fmt::format("names {}, which is no row of StaffCareer.csv", id));
    }

    // The reading of the tables lets a drop be "count,group" or a day-based expedition's "factor,group,weight|...": a
    // rule that draws it in the other shape would find too few numbers, or the wrong ones.
    void DrawnAs(std::string_view column, int drop, bool choices) const {
        // The commas tell the shapes apart: "2,5" has exactly one and is a plain draw, while
        // "1,5,10" has two and "1,5,10|2,6,20" four, so both are choices.
        Refers(column, drop, t.DropEntity);
        const bool written = std::ranges::count(t.DropEntity.At(drop).DropType1, ',') != 1;
        Expect(written == choices, column,
               fmt::format(R"(names drop {}, which must be "{}" for what draws it)", drop,
                           choices ? "factor,group,weight|..." : "count,group"));
    }

    void PictureAt(std::string_view column, const std::string& path) const {
        Expect(Picture::Load(path) != nullptr, column, fmt::format("has no picture {}", path));
    }

    // Reading the tables has refused a list cell that a rule reads in any other shape than its rule's.
    static std::vector<int> Integers(std::string_view cell, char separator = ',') {
        std::vector<int> numbers;
        for (const std::string_view piece : Pieces(cell, separator)) numbers.push_back(ParseNumber<int>(piece).value());
        return numbers;
    }

    // An empty cell has no pieces at all, so loops over optional columns simply do not run.
    static std::vector<std::string_view> Pieces(std::string_view cell, char separator) {
        return cell.empty() ? std::vector<std::string_view>() : Split(cell, separator);
    }

    // Cuts out every well-formed placeholder and colour tag, then looks for remains. "Pay {0}"
    // leaves "Pay " and passes; "{10}" stays whole, as only one digit is allowed, and its braces
    // fail it. An unclosed tag leaves the word "color" behind.
    void Check(const MultilingualData& row) const {
        // Static, so the pattern is compiled once and not again for each text.
        static const std::regex kMarkup(R"(\{\d\}|<color=#[0-9A-Fa-f]{6,8}>[^<]*</color>)");
        const std::string rest = std::regex_replace(row.Chinese, kMarkup, "");
        Expect(!row.Chinese.empty(), "Chinese", "is empty");
        Expect(rest.find_first_of("{}") == rest.npos && rest.find("color") == rest.npos, "Chinese",
               "has a broken placeholder or colour tag");
    }

    void Check(const ItemData& row) const {
        Expect(row.Name == row.Id, "Name", "differs from the id");
        Expect(row.Grade >= 1 && row.Grade <= 3, "Grade", "is not 1, 2 or 3");
        // Both comparisons are between two truths, so they work in both directions: the coins row
        // must have the coins type, and no other row may have it. The same holds for materials.
        Expect((row.Type == GoodsType::kCoins) == (row.Id == ItemId::kCoins) &&
                   (row.Type == GoodsType::kMaterials) == (row.Id == ItemId::kMaterials),
               "Type", "does not fit: 6 is for coins alone and 7 for materials");
        Text(CELL(Name));
        Text(CELL(EffectDescr));
        MayRefer(CELL(ItemEffect), t.EntryTableEntity);
        // The path is made from the id, so a missing picture is reported in the Id column.
        PictureAt("Id", GoodsIconPath(row.Id));
    }

    // Reading the tables checks the constants that core/tables/Constants.h declares; one left out of it goes unchecked.
    void Check(const ConstantData& row) const {
        bool read = false;
        // A run covers `first` up to but not including `first + count`: one that starts at 20 with
        // a count of 3 takes 20, 21 and 22. The `|=` keeps a match found in an earlier run.
        ForEachConstant([&](const auto& run) { read |= row.Id >= run.first && row.Id < run.first + run.count; });
        Expect(read, "Id", "is a constant that no rule reads");
    }

    void Check(const BuildingUpgradesData& row) const {
        // `Where` keeps table order and returns addresses inside the table, so this row is found
        // by its own address; a copy of the row would never match. The third row of a building
        // must have Level 3, which rules out gaps, repeats and rows out of order.
        const auto levels = t.mBuildingUpgrades.Where([&](const auto& other) { return other.Name == row.Name; });
        const auto place = std::ranges::find(levels, &row) - levels.begin() + 1;
        Expect(row.Level == place, "Level", fmt::format("stands in place {} of its building", place));
    }

    // Each draw takes distinct entries: a group with fewer than the count would be a short draw (of a "count,group"
    // or of a day-based expedition's "factor,group,weight" choices).
    void Check(const DropData& row) const {
        // Without a '|' the cell is one choice. In both shapes the first number is compared with
        // the group's size and the second is the group: "2,5" needs at least two DropConfig rows
        // of DropGroup 5. A weight in third place is not looked at here.
        for (const std::string_view choice : Split(row.DropType1, '|')) {
            const std::vector<int> draw = Integers(choice);
            const auto group = t.mDropConfig.Where([&](const auto& entry) { return entry.DropGroup == draw[1]; });
            Expect(std::ssize(group) >= draw[0], "DropType1",
                   fmt::format("draws {} from group {}, which has only {} entries", draw[0], draw[1], group.size()));
        }
    }

    void Check(const DropConfigData& row) const { Refers(CELL(ItemID), t.ItemEntity); }

    void Check(const DispatchData& row) const {
        // The drops of the maps of hours are no rule's: those trips draw from the group of their goods' kind.
        if (row.Id >= MapId::kFirstDayMap) {
            DrawnAs(CELL(DispatchDrop), true);
        } else {
            // Either shape of drop passes here; only the row has to exist.
            Refers(CELL(DispatchDrop), t.DropEntity);
        }
        Text(CELL(DispatchDescribe));
        Text(CELL(MapDescriptch));
    }

    // A drop of 0 gets no pass as "none" here, unlike the ids that go through `MayRefer`.
    void Check(const MonsterData& row) const { DrawnAs(CELL(Drop), false); }

    // The kind decides which columns count, so a cell that its kind does not use is left
    // unchecked.
    void Check(const EventBiaoData& row) const {
        switch (row.EventType) {
            case kGuildTask:
            case kDailyPurchase: return CheckCommission(row);
            case kSuddenEvent:
            case kDailyEvent:
            case kStoryEvent: return CheckChoice(row);
            case kDailyPaper: return CheckPaper(row);
            default: Expect(false, "EventType", "is no kind of event");
        }
    }

    // Each hand-in pays one award.
    void CheckCommission(const EventBiaoData& row) const {
        Text(CELL(TargetName));
        // The one value allows {0} and no higher placeholder.
        Text(CELL(TargetInfo), 1);
        DrawnAs(CELL(ProvideItem), false);
        for (const int drop : Integers(row.Reward)) {
            DrawnAs("Reward", drop, false);
            // The comma belongs to the prefix: "1,5" passes, while "10,5" does not. `DrawnAs` has
            // already settled that the row exists and has the plain shape.
            Expect(t.DropEntity.At(drop).DropType1.starts_with("1,"), "Reward",
                   fmt::format("names drop {}, which must draw exactly one entry", drop));
        }
    }

    void CheckChoice(const EventBiaoData& row) const {
        Text(CELL(TargetName));
        Text(CELL(TargetInfo));
        // An option exists when its caption is not 0, so with three zeros the player would have
        // nothing to choose.
        Expect(row.Desc1 != 0 || row.Desc2 != 0 || row.Desc3 != 0, "Desc1", "leaves the event with no option");
        CheckOption(1, row.Desc1, row.Story1, row.Reward1, row.RewardInfo1);
        CheckOption(2, row.Desc2, row.Story2, row.Reward2, row.RewardInfo2);
        CheckOption(3, row.Desc3, row.Story3, row.Reward3, row.RewardInfo3);
    }

    void CheckOption(int number, int caption, std::string_view stories, std::string_view rewards,
                     std::string_view rewardCaption) const {
        // With no caption the option is absent, and its stories and rewards are not looked at.
        if (caption == 0) return;
        Text(fmt::format("Desc{}", number), caption);
        for (const int text : Integers(rewardCaption)) Text(fmt::format("RewardInfo{}", number), text);
        // Commas part the outcomes and '&' parts the numbers within one, of which the first is the
        // text id: "1200&3,1201&1" checks texts 1200 and 1201.
        for (const std::string_view outcome : Pieces(stories, ','))
            Text(fmt::format("Story{}", number), Integers(outcome, '&')[0]);
        for (const int entry : Integers(rewards)) Refers(fmt::format("Reward{}", number), entry, t.EntryTableEntity);
    }

    // Unlike an option, each of the three lines is required and holds a single story, so the cell
    // is split at '&' alone. Its text may use {0}.
    void CheckPaper(const EventBiaoData& row) const {
        const std::string_view stories[] = {row.Story1, row.Story2, row.Story3};
        const std::string_view rewards[] = {row.Reward1, row.Reward2, row.Reward3};
        for (int line = 0; line < 3; ++line) {
            Text(fmt::format("Story{}", line + 1), Integers(stories[line], '&')[0], 1);
            for (const int entry : Integers(rewards[line]))
                Refers(fmt::format("Reward{}", line + 1), entry, t.EntryTableEntity);
        }
    }

    void Check(const EntryTableData& row) const {
        const std::pair<std::string_view, std::string_view> columns[] = {
            {CELL(TypePriceAdd)}, {CELL(TypeSaleAdd)}, {CELL(TypeObtainAdd)}};
        for (const auto& [column, bonuses] : columns) {
            // '&' parts the bonuses, and the first number of each is a goods type: "3,10&4,5"
            // needs an item of EntryType 3 and one of EntryType 4. An empty cell gives no bonus.
            for (const std::string_view bonus : Pieces(bonuses, '&')) {
                const int type = Integers(bonus)[0];
                const auto* item = t.mItem.First([&](const auto& other) { return other.EntryType == type; });
                Expect(item, column, fmt::format("names goods type {}, which no item has", type));
            }
        }
    }

    void Check(const FightSkillData& row) const {
        Expect(!row.SkillName.empty(), "SkillName", "is empty");
        Expect(!row.Describe.empty(), "Describe", "is empty");
        // One value is supplied, so {0} may appear but {1} may not.
        Expect(PlaceholderCount(row.Describe) <= 1, "Describe", "has more placeholders than the one value it gets");
    }

    void Check(const StaffCareerData& row) const {
        Text(CELL(Name));
        Text(CELL(Instructions));
        Text(CELL(CareerDescr));
        for (const int next : Integers(row.Advancement)) {
            // A 0 in the list leads to no career and is passed over, so "0" marks a career without
            // promotion.
            if (next != 0) Career("Advancement", next);
        }
        for (const int trait : Integers(row.Effect)) MayRefer("Effect", trait, t.EntryTableEntity);
        // Only the first number is an item id, so the rest of the cell is not tested here.
        Refers("TransferProps", Integers(row.TransferProps)[0], t.ItemEntity);
        Expect(row.AttType >= EM_AtkType::gong && row.AttType <= EM_AtkType::collect, "AttType", "is not 1 to 4");
    }

    void Check(const StaffNameData& row) const {
        Expect(!row.ChineseName.empty(), "ChineseName", "is empty");
        PictureAt("ArtPath", row.ArtPath);
    }

    void Check(const StaffRecruitData& row) const {
        Refers(CELL(StaffName), t.StaffNameEntity);
        MayRefer(CELL(StaffEffect), t.EntryTableEntity);
        // This is the Id of a career row, not its CareerType, hence `Career` and not an index.
        Career(CELL(StaffCareer));
    }

    void Check(const GuideData& row) const {
        MayRefer(CELL(Next), t.GuideEntity);
        // Only the existence of the text is tested, not its placeholders, and 0 means that the
        // page has none.
        MayRefer(CELL(Info), t.MultlingualEntity);
    }

    void Check(const BubbleTextData& row) const {
        Text(CELL(Buy));
        Text(CELL(Roast));
    }

    void Check(const AchieveData& row) const {
        Text(CELL(Name));
        Text(CELL(ConditionDescription));
        Refers("Reward", Integers(row.Reward)[0], t.ItemEntity);
    }

    void Check(const ShopMallData& row) const { Refers(CELL(ShopItem), t.ItemEntity); }

    template <class Row>
    static void Needs(const RowIndex<Row>& index, int first, int last) {
        for (int id = first; id <= last; ++id) {
            if (!index.Contains(id)) ThrowMissingRow(index.TableName(), id);
        }
    }

    void CheckRowsTheRulesNeed() const {
        Needs(t.ItemEntity, ItemId::kCoins, ItemId::kMaterials);
        Needs(t.BubbleTextEntity, 1001, 1040);
        Needs(t.MonsterEntity, 1, 3);  // each wave draws among the three kinds
        Needs(t.DispatchEntity, 1, 4);
        // These are counted through, so they may have no gap.
        Needs(t.LevelEntity, 0, static_cast<int>(t.mLevel.Sheet1.size()) - 1);
        // These two count from 1, so the last id equals the number of rows.
        Needs(t.FightLevelEntity, 1, static_cast<int>(t.mFightLevel.Sheet1.size()));
        Needs(t.SkillLevelEntity, 1, static_cast<int>(t.mSkillLevel.Sheet1.size()));

        // Every building that a rule reads starts at level 1; the levels above it come in order (see its Check).
        for (const int building : {BuildingId::kSupermarket, BuildingId::kDefence, BuildingId::kArrowTower,
                                   BuildingId::kCannonTower, BuildingId::kWall, BuildingId::kDispatch}) {
            const auto first = [&](const auto& row) { return row.Name == building && row.Level == 1; };
            if (!t.mBuildingUpgrades.First(first))
                throw DataError(
                    fmt::format("{}.csv has no level 1 of building {}", t.mBuildingUpgrades.name, building));
        }

        // A new game may draw three of one starting kind.
        for (int type = 4; type <= 7; ++type) {
            const auto rows =
                std::ranges::count(t.mStaffRecruit.Sheet1, RecruitType{type}, &StaffRecruitData::RecruitType);
            if (rows < 3)
                throw DataError(fmt::format("{}.csv has {} rows of RecruitType {}, and a new game may draw three",
                                            t.mStaffRecruit.name, rows, type));
        }
    }

    // A text that the code names and the table lacks would show nothing where the player needs it.
    void CheckNamedTexts() const {
        // The fault is reported at the place in the code that names the text, since the table has
        // no line to point at.
        for (const NamedText& text : NamedTexts()) {
            if (!t.MultlingualEntity.Contains(text.id))
                throw DataError(fmt::format("{}.csv has no row {}, which {}, line {}, names as text::{}",
                                            t.MultlingualEntity.TableName(), text.id, text.file, text.line, text.name));
        }
    }

    // A chain of steps by id, where `next` gives the ids that a row leads to (0 or an id of no row ends it), must never
    // come back to a step of its own path. Walked without recursion, as a damaged table may chain any number of rows.
    template <class Row, class Next>
    void NoLoops(const Table<Row>& table, std::string_view column, Next next) {
        sheet_ = &sheets_.at(table.name);
        const std::vector<Row>& rows = table.Sheet1;
        std::unordered_map<int, size_t> places;
        for (size_t i = 0; i < rows.size(); ++i) places.emplace(IdOf(rows[i]), i);
        // On the path means that the walk is still below this row, so meeting it again is a loop.
        // Done means that all it leads to has been walked, so meeting it again is harmless and it
        // is not walked twice.
        enum State { kUnseen, kOnPath, kDone };
        std::vector<State> states(rows.size(), kUnseen);
        struct Step {
            size_t place;
            std::vector<int> next;
            size_t taken = 0;
        };
        // Starts from every row not yet reached, so a loop that no earlier chain leads into is
        // found too.
        for (size_t start = 0; start < rows.size(); ++start) {
            if (states[start] != kUnseen) continue;
            std::vector<Step> path{{start, next(rows[start])}};
            states[start] = kOnPath;
            while (!path.empty()) {
                // This reference is good for one round only: the push at the end may move the
                // steps in memory, so nothing may use `step` after it.
                Step& step = path.back();
                if (step.taken == step.next.size()) {
                    states[step.place] = kDone;
                    path.pop_back();
                    continue;
                }
                // `taken` moves on before the row is entered, so the walk goes on with the next id
                // when it returns to this step.
                const auto found = places.find(step.next[step.taken++]);
                if (found == places.end()) continue;
                if (states[found->second] == kOnPath) {
                    // The walk does not follow table order, so the cursor is set by hand before
                    // the report.
                    row_ = step.place;
                    Expect(false, column, "leads back to a step before it, so the chain never ends");
                }
                if (states[found->second] == kUnseen) {
                    states[found->second] = kOnPath;
                    path.push_back({found->second, next(rows[found->second])});
                }
            }
        }
    }

    const Tables& t;
    const Sheets& sheets_;
    // Null until `Each` or `NoLoops` sets it, so no check that reports through `Expect` may come
    // before them.
    const CsvSheet* sheet_ = nullptr;
    size_t row_ = 0;
};

}  // namespace

int PlaceholderCount(std::string_view text) {
    int count = 0;
    // Goes upward and overwrites, so the highest placeholder decides, whatever their order or
    // number: "{2} {0} {0}" gives 3, and a text without any gives 0.
    for (int index = 0; index < 10; ++index) {
        // In the format string the doubled braces stand for real ones, so index 2 searches for
        // "{2}".
        if (text.find(fmt::format("{{{}}}", index)) != text.npos) count = index + 1;
    }
    return count;
}

void CheckReferences(const Tables& tables, const Sheets& sheets) {
    ReferenceCheck(tables, sheets).Run();
}
