#include "core/tables/RangeCheck.h"

#include <fmt/format.h>

#include "core/tables/Constants.h"
#include "core/tables/Ids.h"
#include "core/tables/Table.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"

// Checks a field under its own name.
#define CELL(field) #field, row.field

std::string Range::Problem() const {
    std::vector<std::string> ends;
    if (least > -std::numeric_limits<double>::infinity())
        ends.push_back(fmt::format("{} {:g}", excludesLeast ? "above" : "at least", least));
    if (most < std::numeric_limits<double>::infinity())
        ends.push_back(fmt::format("{} {:g}", excludesMost ? "below" : "at most", most));
    return fmt::format("must be {}", fmt::join(ends, " and "));
}

namespace {

constexpr int kGuildTask = 1, kSuddenEvent = 2, kStoryEvent = 4, kDailyPurchase = 5;

class Cells {
public:
    Cells(const CsvSheet& sheet, size_t row) : sheet_(sheet), row_(row) {}

    void In(std::string_view column, double value, const Range& range) const {
        if (!range.Holds(value)) sheet_.Fail(row_, column, range.Problem());
    }
    void Holds(bool holds, std::string_view column, std::string_view problem) const {
        if (!holds) sheet_.Fail(row_, column, problem);
    }

    // The numbers of a list cell: pieces between `outer`s, each of numbers between `separator`s. What does not parse
    // is left to `playtest check`, which reports the list.
    std::vector<std::vector<int>> Lists(std::string_view cell, char separator, char outer = ',') const {
        std::vector<std::vector<int>> lists;
        if (cell.empty()) return lists;
        for (const std::string_view piece : Split(cell, outer)) {
            std::vector<int>& numbers = lists.emplace_back();
            for (const std::string_view text : Split(piece, separator)) {
                if (const auto number = ParseNumber<int>(text)) numbers.push_back(*number);
            }
        }
        return lists;
    }

    // The number at `place` of each piece of a list cell.
    void EachIn(std::string_view column, std::string_view cell, char separator, size_t place, const Range& range,
                char outer = ',') const {
        for (const std::vector<int>& numbers : Lists(cell, separator, outer)) {
            if (place < numbers.size()) In(column, numbers[place], range);
        }
    }

private:
    const CsvSheet& sheet_;
    size_t row_;
};

template <class Row, class Bound>
void EachRow(const CsvSheet& sheet, const std::vector<Row>& rows, Bound bound) {
    for (size_t i = 0; i < rows.size(); ++i) bound(rows[i], Cells(sheet, i));
}

// The fields of one wave of a night, under its prefix.
struct WaveCells {
    std::string_view prefix;
    int ordinaryWeight, eliteWeight, bossWeight, count;
    float frequency;
    int capacity, addInterval;
    double hpAdd;
    int wait;

    void Check(const Cells& cells) const {
        const auto in = [&](std::string_view column, double value, const Range& range) {
            cells.In(fmt::format("{}{}", prefix, column), value, range);
        };
        in("OrdinaryWeight", ordinaryWeight, kNotNegative);
        in("EliteWeight", eliteWeight, kNotNegative);
        in("BossWeight", bossWeight, kNotNegative);
        in("WaveNum", count, kAboveZero);
        // A spawn is tried every 1 / frequency seconds: at 0 the wave never ends.
        in("Frequency", frequency, kAboveZero);
        // Below 0, no monster could ever come.
        in("Capacity", capacity, kNotNegative);
        in("AddInterval", addInterval, kNotNegative);
        in("HpAdd", hpAdd, kNotNegative);
        in("Wait", wait, kNotNegative);
    }
};

}  // namespace

// An ending pays its amount into a new game.
void CheckRanges(const CsvSheet& sheet, const std::vector<AchieveData>& rows) {
    EachRow(sheet, rows, [](const AchieveData& row, const Cells& cells) {
        cells.EachIn(CELL(Reward), ',', 1, kNotNegative, '|');  // "item,amount"
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<BuildingUpgradesData>& rows) {
    EachRow(sheet, rows, [](const BuildingUpgradesData& row, const Cells& cells) {
        cells.In(CELL(ConsumeCoin), kNotNegative);
        cells.In(CELL(ConsumeMaterial), kNotNegative);
        cells.In(CELL(Durable), kNotNegative);
        cells.In(CELL(Attack), kNotNegative);
        cells.In(CELL(AttackSpeed), kNotNegative);  // 0 is no gun
        cells.In(CELL(PersonnelLimit), kNotNegative);
        cells.In(CELL(DefendMaxNum), kNotNegative);
        cells.In(CELL(DispatchSpeed), kCutPercentage);
        cells.In(CELL(RewardAdd), kChangePercentage);
        if (row.Name == BuildingId::kSupermarket) {
            cells.In(CELL(Durable), kAboveZero);
            cells.In(CELL(NumberOfCustomers), kAboveZero);  // seconds between customers
        }
        if (row.Name == BuildingId::kDefence) cells.In(CELL(RecoverySpeed), kAboveZero);  // seconds between heals
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<ConstantData>& rows) {
    const auto check = [&]<class Number>(const ConstantRun<Number>& run) {
        for (int id = run.first; id < run.first + run.count; ++id) {
            const auto row = std::ranges::find(rows, id, &ConstantData::Id);
            if (row == rows.end()) ThrowMissingRow("ConstantOne", id);
            const size_t place = row - rows.begin();
            const auto value = ParseNumber<Number>(row->Value);
            if (!value)
                sheet.Fail(place, "Value", std::is_integral_v<Number> ? "is not an integer" : "is not a number");
            Cells(sheet, place).In("Value", *value, run.range);
        }
    };
    ForEachConstant(check);
}

void CheckRanges(const CsvSheet& sheet, const std::vector<DispatchData>& rows) {
    EachRow(sheet, rows, [](const DispatchData& row, const Cells& cells) {
        cells.In(CELL(DispatchDistance), kAboveZero);  // seconds or days of travel
    });
}

// "count,group" draws count entries of the group. A day-based expedition's "factor,group,weight|..." first draws one
// of its choices by weight, and a factor of 0 or a draw with no weight at all brings nothing home.
void CheckRanges(const CsvSheet& sheet, const std::vector<DropData>& rows) {
    EachRow(sheet, rows, [](const DropData& row, const Cells& cells) {
        cells.EachIn(CELL(DropType1), ',', 0, kAboveZero, '|');
        cells.EachIn(CELL(DropType1), ',', 2, kNotNegative, '|');
        const auto choices = cells.Lists(row.DropType1, ',', '|');
        if (choices.size() < 2) return;
        std::int64_t weights = 0;
        for (const std::vector<int>& choice : choices) weights += choice.size() > 2 ? choice[2] : 0;
        cells.Holds(weights > 0, "DropType1", "has no weight to draw a choice by");
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<DropConfigData>& rows) {
    EachRow(sheet, rows, [](const DropConfigData& row, const Cells& cells) {
        cells.In(CELL(DropNum), kNotNegative);
        cells.In(CELL(DropWeight), kNotNegative);
    });
}

// Most bonuses may be negative, as a story's setback or a paper's TypeSaleAdd. Only those that would take a price, a
// haul or an attack interval below zero are bounded.
void CheckRanges(const CsvSheet& sheet, const std::vector<EntryTableData>& rows) {
    EachRow(sheet, rows, [](const EntryTableData& row, const Cells& cells) {
        cells.In(CELL(Price), kChangePercentage);
        cells.In(CELL(Harvest), kChangePercentage);
        cells.In(CELL(Speed), kNotNegative);  // gifts add up without limit
        cells.EachIn(CELL(TypePriceAdd), '&', 1, kChangePercentage);
        cells.EachIn(CELL(TypeObtainAdd), '&', 1, kChangePercentage);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<EventBiaoData>& rows) {
    EachRow(sheet, rows, [](const EventBiaoData& row, const Cells& cells) {
        cells.In(CELL(DayDelay), kNotNegative);
        cells.In(CELL(SecondDayDelay), kNotNegative);
        cells.In(CELL(Time), kNotNegative);
        if (row.EventType == kGuildTask || row.EventType == kDailyPurchase) {
            // A bonus on the hand-in price, drawn between the two.
            const auto ratio = cells.Lists(row.ProvideRatio, ',');
            if (ratio.size() == 2 && !ratio[0].empty() && !ratio[1].empty()) {
                cells.In("ProvideRatio", ratio[0][0], kChangePercentage);
                cells.In("ProvideRatio", ratio[1][0], {.least = static_cast<double>(ratio[0][0])});
            }
        }
        if (row.EventType >= kSuddenEvent && row.EventType <= kStoryEvent) {
            for (const auto& stories : {row.Story1, row.Story2, row.Story3})
                cells.EachIn("Story", stories, '&', 1, kNotNegative);  // "text&weight", between commas
        }
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<FightLevelData>& rows) {
    EachRow(sheet, rows, [](const FightLevelData& row, const Cells& cells) { cells.In(CELL(Exp), kAboveZero); });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<GuideData>& rows) {
    EachRow(sheet, rows, [](const GuideData& row, const Cells& cells) {
        cells.In(CELL(Delay), kNotNegative);
        cells.In(CELL(ClickDelay), kNotNegative);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<ItemData>& rows) {
    EachRow(sheet, rows, [](const ItemData& row, const Cells& cells) { cells.In(CELL(Price), kNotNegative); });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<LevelData>& rows) {
    EachRow(sheet, rows, [](const LevelData& row, const Cells& cells) {
        const WaveCells waves[] = {
            {"First", row.FirstOrdinaryWeight, row.FirstEliteWeight, row.FirstBossWeight, row.FirstWaveNum,
             row.FirstFrequency, row.FirstCapacity, row.FirstAddInterval, row.FirstHpAdd, row.FirstWait},
            {"Second", row.SecondOrdinaryWeight, row.SecondEliteWeight, row.SecondBossWeight, row.SecondWaveNum,
             row.SecondFrequency, row.SecondCapacity, row.SecondAddInterval, row.SecondHpAdd, row.SecondWait},
            {"Third", row.ThirdOrdinaryWeight, row.ThirdEliteWeight, row.ThirdBossWeight, row.ThirdWaveNum,
             row.ThirdFrequency, row.ThirdCapacity, row.ThirdAddInterval, row.ThirdHpAdd, row.ThirdWait},
        };
        for (const WaveCells& wave : waves) wave.Check(cells);
        cells.In(CELL(RewardMaterial), kNotNegative);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<MonsterData>& rows) {
    EachRow(sheet, rows, [](const MonsterData& row, const Cells& cells) {
        cells.In(CELL(MonsterHp), kAboveZero);
        cells.In(CELL(MonsterAttack), kNotNegative);
        cells.In(CELL(MinMoveSpeed), kAboveZero);
        cells.In(CELL(MAXMoveSpeed), {.least = row.MinMoveSpeed});
        cells.In(CELL(Morale), kNotNegative);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<SkillLevelData>& rows) {
    EachRow(sheet, rows, [](const SkillLevelData& row, const Cells& cells) {
        cells.In(CELL(positionTwo), kSpeedChangePercentage);
        cells.In(CELL(FristConsume), kNotNegative);
        cells.In(CELL(SecondConsume), kNotNegative);
        cells.In(CELL(ThirdConsume), kNotNegative);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<StaffCareerData>& rows) {
    EachRow(sheet, rows, [](const StaffCareerData& row, const Cells& cells) {
        cells.In(CELL(MaxLevel), kAboveZero);
        cells.In(CELL(ConsumeCoin), kNotNegative);
        cells.In(CELL(ConsumeMaterial), kNotNegative);
        // Below 0, a level would take attack, collection or hit points away: an attack would heal, a haul shrink.
        cells.In(CELL(AddAtt), kNotNegative);
        cells.In(CELL(CollectionUp), kNotNegative);
        cells.In(CELL(AddHp), kNotNegative);
        cells.In(CELL(AttSpeed), kAboveZero);                          // seconds between attacks
        cells.EachIn(CELL(TransferProps), ',', 1, kNotNegative, '|');  // "book,count" spent on an awakening
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<StaffRecruitData>& rows) {
    EachRow(sheet, rows, [](const StaffRecruitData& row, const Cells& cells) {
        cells.In(CELL(StaffPrice), kNotNegative);
        cells.In(CELL(StaffAtt), kNotNegative);
        cells.In(CELL(StaffCollect), kNotNegative);
        cells.In(CELL(StaffHp), kAboveZero);
    });
}
