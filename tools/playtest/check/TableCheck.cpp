/*
 * Checks the tables row by row and reports each fault under its file and row. TableCheck::Run
 * passes the tables to Each, which notes the row in where_ and calls the Check overload for its
 * type; the helpers below report through Expect, which reads where_, so it must be set first. A
 * last step looks for rows that must exist whatever the others say. List cells are taken apart
 * without testing their shape, which indexing must have settled before. PlaceholderCount stands
 * outside the class because the source check needs it too.
 */
#include <algorithm>
#include <regex>

#include "core/tables/Constants.h"
#include "core/tables/Lookups.h"
#include "core/tables/Tables.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/draw/Picture.h"
#include "playtest/check/Checks.h"

// Checks a field under its own name.
#define CELL(field) #field, row.field

namespace {

// The values run from 1 to 6 and are compared with the EventType column, so their order is part of
// the table's format.
enum EventKind { kGuildTask = 1, kSuddenEvent, kDailyEvent, kStoryEvent, kDailyPurchase, kDailyPaper };

class TableCheck {
public:
    TableCheck(const Tables& tables, Findings& findings) : t(tables), findings_(findings) {}

    // The order decides only the order of the problems. A table added here needs a Check overload
    // for its row type.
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
    }

private:
    template <class Row>
    void Each(const Table<Row>& table) {
        for (const Row& row : table.Sheet1) {
            where_ = fmt::format("{}.csv, row {}", table.name, IdOf(row));
            Check(row);
        }
    }

    template <class... Args>
    bool Expect(bool sound, fmt::format_string<Args...> problem, Args&&... args) {
        return findings_.Expect(sound, where_, problem, std::forward<Args>(args)...);
    }

    // Returns whether the row exists, so that a caller can leave out a lookup with At that needs
    // it.
    template <class Row>
    bool Refers(std::string_view column, int id, const RowIndex<Row>& index) {
        return Expect(index.Contains(id), "{} {} is no row of {}.csv", column, id, index.TableName());
    }

    // Zero stands for none.
    template <class Row>
    void MayRefer(std::string_view column, int id, const RowIndex<Row>& index) {
        if (id != 0) Refers(column, id, index);
    }

    // A text may use fewer values than it is given, but not more: with {0} and {1} it needs 2, and
    // fails in a column that gives 1 or none. A missing row is reported once and its placeholders
    // are not looked at.
    void Text(std::string_view column, int id, int valuesGiven = 0) {
        if (!Refers(column, id, t.MultlingualEntity)) return;
        const int needed = PlaceholderCount(t.MultlingualEntity.At(id).Chinese);
        Expect(needed <= valuesGiven, "{} {} has {} placeholders, and gets {} values", column, id, needed, valuesGiven);
    }

    void Career(std::string_view column, int id) {
        const auto* career = t.mStaffCareer.First([&](const auto& row) { return row.Id == id; });
        Expect(career, "{} {} is no row of StaffCareer.csv", column, id);
    }

    void PictureAt(const std::string& path) { Expect(Picture::Load(path) != nullptr, "no picture {}", path); }

    // Indexing has refused a list cell that a rule reads in any other shape than its rule's.
    static std::vector<int> Integers(std::string_view cell, char separator = ',') {
        std::vector<int> numbers;
        for (const std::string_view piece : Pieces(cell, separator)) numbers.push_back(ParseNumber<int>(piece).value());
        return numbers;
    }

    // An empty cell gives no pieces, so a loop over an optional list simply does nothing. Callers
    // that take element [0] need a cell that is not empty.
    static std::vector<std::string_view> Pieces(std::string_view cell, char separator) {
        return cell.empty() ? std::vector<std::string_view>() : Split(cell, separator);
    }

    void Check(const MultilingualData& row) {
        // Removes the sound markup, so that any brace or "color" left over must be broken. "{0}"
        // vanishes, while "{10}" stays because one digit is allowed. A tag inside another also
        // fails: the inner one is removed, and the outer one remains.
        static const std::regex kMarkup(R"(\{\d\}|<color=#[0-9A-Fa-f]{6,8}>[^<]*</color>)");
        const std::string rest = std::regex_replace(row.Chinese, kMarkup, "");
        Expect(!row.Chinese.empty(), "the text is empty");
        Expect(rest.find_first_of("{}") == rest.npos && rest.find("color") == rest.npos,
               R"("{}" has a broken placeholder or colour tag)", row.Chinese);
    }

    void Check(const ItemData& row) {
        Expect(row.Name == row.Id, "Name {} differs from the id", row.Name);
        Expect(row.Grade >= 1 && row.Grade <= 3, "Grade {} is not 1, 2 or 3", row.Grade);
        // Each comparison works both ways: another item of the coins' type fails, and so does the
        // coins' row with another type.
        Expect((row.Type == GoodsType::kCoins) == (row.Id == ItemId::kCoins) &&
                   (row.Type == GoodsType::kMaterials) == (row.Id == ItemId::kMaterials),
               "Type {} does not fit: 6 is for coins alone and 7 for materials", row.Type);
        Text(CELL(Name));
        Text(CELL(EffectDescr));
        MayRefer(CELL(ItemEffect), t.EntryTableEntity);
        PictureAt(GoodsIconPath(row.Id));
    }

    // Indexing checks the constants that core/tables/Constants.h declares; one left out of it goes unchecked.
    void Check(const ConstantData& row) {
        bool read = false;
        // The end is exclusive: a run that starts at 100 with a count of 3 covers 100, 101 and
        // 102.
        ForEachConstant([&](const auto& run) { read |= row.Id >= run.first && row.Id < run.first + run.count; });
        Expect(read, "no rule reads this constant");
    }

    void Check(const BuildingUpgradesData& row) {
        const auto levels = t.mBuildingUpgrades.Where([&](const auto& other) { return other.Name == row.Name; });
        // The search compares addresses, which works because Each passes the table's own rows and
        // not copies. Places count from 1 among the rows with the same Name, so the levels must
        // stand in rising order without gap or repeat: of 1, 2, 4 the last stands in place 3 and
        // is reported.
        const auto place = std::ranges::find(levels, &row) - levels.begin() + 1;
        Expect(row.Level == place, "Level {} stands in place {} of its building", row.Level, place);
    }

    void Check(const DropData& row) {
        // The day-based expeditions choose among several groups, each with a weight as its third number.
        const auto choices = Split(row.DropType1, '|');
        for (const std::string_view choice : choices) CheckDraw(Integers(choice));
    }

    void CheckDraw(const std::vector<int>& countAndGroup) {
        // A draw of "2,101" needs at least two entries in group 101. A group without entries fails
        // any positive count.
        const auto group = t.mDropConfig.Where([&](const auto& entry) { return entry.DropGroup == countAndGroup[1]; });
        Expect(std::ssize(group) >= countAndGroup[0], "group {} has only {} entries", countAndGroup[1], group.size());
    }

    void Check(const DropConfigData& row) { Refers(CELL(ItemID), t.ItemEntity); }

    void Check(const DispatchData& row) {
        Refers(CELL(DispatchDrop), t.DropEntity);
        Text(CELL(DispatchDescribe));
        Text(CELL(MapDescriptch));
    }

    void Check(const MonsterData& row) { Refers(CELL(Drop), t.DropEntity); }

    void Check(const EventBiaoData& row) {
        // Kinds that share a layout share a check; a new kind is reported as unknown until it has
        // a case here.
        switch (row.EventType) {
            case kGuildTask:
            case kDailyPurchase: return CheckCommission(row);
            case kSuddenEvent:
            case kDailyEvent:
            case kStoryEvent: return CheckChoice(row);
            case kDailyPaper: return CheckPaper(row);
            default: Expect(false, "EventType {} is unknown", row.EventType);
        }
    }

    void CheckCommission(const EventBiaoData& row) {
        Text(CELL(TargetName));
        // This text gets one value, so it may hold {0} and no higher placeholder.
        Text(CELL(TargetInfo), 1);
        Refers(CELL(ProvideItem), t.DropEntity);
        for (const int drop : Integers(row.Reward)) {
            // The next check reads the drop's row with At, so a missing one must be skipped.
            if (!Refers("Reward", drop, t.DropEntity)) continue;
            // The comma belongs to the test: "1,205" passes, while "12,205" would pass too if only
            // the digit were compared.
            Expect(t.DropEntity.At(drop).DropType1.starts_with("1,"), "Reward {} must draw exactly one entry", drop);
        }
    }

    void CheckChoice(const EventBiaoData& row) {
        Text(CELL(TargetName));
        Text(CELL(TargetInfo));
        Expect(row.Desc1 != 0 || row.Desc2 != 0 || row.Desc3 != 0, "it offers no option");
        CheckOption(row.Desc1, row.Story1, row.Reward1, row.RewardInfo1);
        CheckOption(row.Desc2, row.Story2, row.Reward2, row.RewardInfo2);
        CheckOption(row.Desc3, row.Story3, row.Reward3, row.RewardInfo3);
    }

    // A caption of 0 means that the option is not offered, and its other cells are then ignored.
    // Unlike a commission's rewards, which are drops, these are rows of the entry table.
    void CheckOption(int caption, std::string_view stories, std::string_view rewards, std::string_view rewardCaption) {
        if (caption == 0) return;
        Text("Desc", caption);
        for (const int text : Integers(rewardCaption)) Text("RewardInfo", text);
        // Commas part the outcomes, and the first number of each is its text: "3001&50,3002&50"
        // checks 3001 and 3002.
        for (const std::string_view outcome : Pieces(stories, ',')) Text("Story", Integers(outcome, '&')[0]);
        for (const int entry : Integers(rewards)) Refers("Reward", entry, t.EntryTableEntity);
    }

    void CheckPaper(const EventBiaoData& row) {
        // All three stories are needed, each with a text that gets one value; a reward may be
        // empty.
        for (const auto& line : {row.Story1, row.Story2, row.Story3}) Text("Story", Integers(line, '&')[0], 1);
        for (const auto& reward : {row.Reward1, row.Reward2, row.Reward3}) {
            for (const int entry : Integers(reward)) Refers("Reward", entry, t.EntryTableEntity);
        }
    }

    void Check(const EntryTableData& row) {
        for (const auto& bonuses : {row.TypePriceAdd, row.TypeSaleAdd, row.TypeObtainAdd}) {
            // Here the & parts the bonuses and the comma parts type from value: "2,10&3,5" asks
            // for an item of EntryType 2 and one of 3. The value itself is not checked.
            for (const std::string_view bonus : Pieces(bonuses, '&')) {
                const auto typeAndValue = Integers(bonus);
                const auto* item = t.mItem.First([&](const auto& other) { return other.EntryType == typeAndValue[0]; });
                Expect(item, "no item has EntryType {}", typeAndValue[0]);
            }
        }
    }

    void Check(const FightSkillData& row) {
        Expect(!row.SkillName.empty() && !row.Describe.empty(), "its name or description is empty");
        Expect(PlaceholderCount(row.Describe) <= 1, "Describe gets only one value");
    }

    void Check(const StaffCareerData& row) {
        Text(CELL(Name));
        Text(CELL(Instructions));
        Text(CELL(CareerDescr));
        for (const int next : Integers(row.Advancement)) {
            // Career makes no exception for 0 as MayRefer does, so a 0 in the list is left out
            // here.
            if (next != 0) Career("Advancement", next);
        }
        for (const int trait : Integers(row.Effect)) MayRefer("Effect", trait, t.EntryTableEntity);
        // Only the first number is an item.
        Refers("TransferProps", Integers(row.TransferProps)[0], t.ItemEntity);
        Expect(row.AttType >= EM_AtkType::gong && row.AttType <= EM_AtkType::collect, "AttType is not 1 to 4");
    }

    void Check(const StaffNameData& row) {
        Expect(!row.ChineseName.empty(), "the name is empty");
        PictureAt(row.ArtPath);
    }

    void Check(const StaffRecruitData& row) {
        // A recruit must have a name and a career, but may go without an effect.
        Refers(CELL(StaffName), t.StaffNameEntity);
        MayRefer(CELL(StaffEffect), t.EntryTableEntity);
        Career(CELL(StaffCareer));
    }

    void Check(const GuideData& row) {
        MayRefer(CELL(Next), t.GuideEntity);
        MayRefer(CELL(Info), t.MultlingualEntity);
    }

    void Check(const BubbleTextData& row) {
        Text(CELL(Buy));
        Text(CELL(Roast));
    }

    void Check(const AchieveData& row) {
        Text(CELL(Name));
        Text(CELL(ConditionDescription));
        Refers("Reward", Integers(row.Reward)[0], t.ItemEntity);
    }

    void Check(const ShopMallData& row) { Refers(CELL(ShopItem), t.ItemEntity); }

    template <class Row>
    void Needs(const RowIndex<Row>& index, int first, int last) {
        // Both ends are included. If `last` is below `first`, as for an empty table counted from
        // 0, nothing is checked.
        for (int id = first; id <= last; ++id) Refers("id", id, index);
    }

    void CheckRowsTheRulesNeed() {
        // Without this, the problems below would be reported under the last row checked.
        where_ = "the rules";
        Needs(t.ItemEntity, ItemId::kCoins, ItemId::kMaterials);
        Needs(t.BubbleTextEntity, 1001, 1040);
        Needs(t.MonsterEntity, 1, 3);
        Needs(t.DispatchEntity, 1, 4);
        // These are counted through, so they may have no gap.
        Needs(t.LevelEntity, 0, static_cast<int>(t.mLevel.Sheet1.size()) - 1);
        // These count from 1 and the levels above from 0, so five rows must have the ids 1 to 5
        // here, but 0 to 4 there.
        Needs(t.FightLevelEntity, 1, static_cast<int>(t.mFightLevel.Sheet1.size()));
        Needs(t.SkillLevelEntity, 1, static_cast<int>(t.mSkillLevel.Sheet1.size()));

        const auto recruits = [&](int type) {
            return std::ranges::count(t.mStaffRecruit.Sheet1, RecruitType{type}, &StaffRecruitData::RecruitType);
        };
        // A new game may draw three of one starting kind.
        for (int type = 4; type <= 7; ++type) Expect(recruits(type) >= 3, "recruit type {} needs three rows", type);
    }

    const Tables& t;
    Findings& findings_;
    // The place named before each problem; it stays in force until it is set again.
    std::string where_;
};

}  // namespace

// Returns the highest placeholder index plus one, not how many there are: "{0} {0}" gives 1, and
// "{1}" alone gives 2, since a second value must be passed to fill it. Indexes above 9 are not
// seen.
int PlaceholderCount(std::string_view text) {
    int count = 0;
    for (int index = 0; index < 10; ++index) {
        // Doubled braces print as single ones, so index 3 makes the text "{3}".
        if (text.find(fmt::format("{{{}}}", index)) != text.npos) count = index + 1;
    }
    return count;
}

void CheckTables(const Tables& tables, Findings& findings) {
    TableCheck(tables, findings).Run();
}
