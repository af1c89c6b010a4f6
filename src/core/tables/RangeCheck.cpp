#include "core/tables/RangeCheck.h"

#include <algorithm>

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

constexpr int kGuildTask = 1, kSuddenEvent = 2, kStoryEvent = 4, kDailyPurchase = 5, kDailyPaper = 6;

class Cells {
public:
    Cells(const CsvSheet& sheet, size_t row) : sheet_(sheet), row_(row) {}

    void In(std::string_view column, double value, const Range& range) const {
        if (!range.Holds(value)) sheet_.Fail(row_, column, range.Problem());
    }
    void Holds(bool holds, std::string_view column, std::string_view problem) const {
        if (!holds) sheet_.Fail(row_, column, problem);
    }

    // The integers of a list cell, `count` of them between `separator`s, or any number when `count` is 0 (an empty cell
    // holds none). A cell of another shape stops the start, as a rule reading it would find nothing or the wrong thing.
    std::vector<int> Integers(std::string_view column, std::string_view cell, size_t count = 0,
                              char separator = ',') const {
        return Parse(column, cell, count, separator, fmt::format("needs {} integers", count));
    }

    // The parts of a list cell between `outer`s, each of `count` integers between `separator`s (any number when 0). An
    // empty cell holds no part.
    std::vector<std::vector<int>> Parts(std::string_view column, std::string_view cell, char outer, size_t count,
                                        char separator) const {
        std::vector<std::vector<int>> parts;
        if (cell.empty()) return parts;
        const std::string problem = fmt::format(R"(needs {} integers in each part between "{}")", count, outer);
        for (const std::string_view part : Split(cell, outer)) {
            Holds(!part.empty(), column, "has an empty part");
            parts.push_back(Parse(column, part, count, separator, problem));
        }
        return parts;
    }

    // The number at `place` of each part.
    void EachIn(std::string_view column, const std::vector<std::vector<int>>& parts, size_t place,
                const Range& range) const {
        for (const std::vector<int>& numbers : parts) {
            if (place < numbers.size()) In(column, numbers[place], range);
        }
    }

private:
    std::vector<int> Parse(std::string_view column, std::string_view text, size_t count, char separator,
                           std::string_view wrongCount) const {
        std::vector<int> numbers;
        if (!text.empty()) {
            for (const std::string_view piece : Split(text, separator)) {
                const auto number = ParseNumber<int>(piece);
                Holds(number.has_value(), column, "is not a list of integers");
                numbers.push_back(*number);
            }
        }
        Holds(count == 0 || numbers.size() == count, column, wrongCount);
        return numbers;
    }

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
        in("WaveNum", count, kNotNegative);  // at 0 the wave is over at once
        // A spawn is tried every 1 / frequency seconds: at 0 the wave never ends.
        in("Frequency", frequency, kAboveZero);
        // Below 0, no monster could ever come.
        in("Capacity", capacity, kNotNegative);
        in("AddInterval", addInterval, kNotNegative);
        in("HpAdd", hpAdd, kNotNegative);
        in("Wait", wait, kNotNegative);
    }
};

// An option of an event: its stories "text&weight,text&weight", one drawn by weight, and a reward for each story.
struct Option {
    std::string_view number;
    int caption;
    const std::string &stories, &rewards, &rewardCaptions;

    void Check(const Cells& cells) const {
        if (caption == 0) return;
        const std::string story = fmt::format("Story{}", number), reward = fmt::format("Reward{}", number);
        const auto outcomes = cells.Parts(story, stories, ',', 2, '&');
        cells.Holds(!outcomes.empty(), story, "needs a story for its option");
        cells.EachIn(story, outcomes, 1, kNotNegative);
        std::int64_t weights = 0;
        for (const std::vector<int>& outcome : outcomes) weights += outcome[1];
        cells.Holds(weights > 0, story, "has no weight to draw a story by");  // the option would tell nothing
        cells.Holds(cells.Integers(reward, rewards).size() == outcomes.size(), reward, "needs a reward for each story");
        cells.Integers(fmt::format("RewardInfo{}", number), rewardCaptions);
    }
};

}  // namespace

// An ending pays its amount into a new game.
void CheckRanges(const CsvSheet& sheet, const std::vector<AchieveData>& rows) {
    EachRow(sheet, rows, [](const AchieveData& row, const Cells& cells) {
        constexpr int kDayWindow = 1;
        cells.Integers(CELL(Condition), row.Type == kDayWindow ? 2 : 1);       // "first,last" day, or a story's ending
        cells.In("Reward", cells.Integers(CELL(Reward), 2)[1], kNotNegative);  // "item,amount"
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

void CheckConstantRows(const CsvSheet& sheet, const std::vector<ConstantData>& rows, const RowIndex<DropData>& drops) {
    const ConstantRun<int>& run = constant::kAnswerDrops;
    for (int id = run.first; id < run.first + run.count; ++id) {
        const size_t place = std::ranges::find(rows, id, &ConstantData::Id) - rows.begin();
        // Indexing ConstantOne has found the row and parsed its value.
        const int drop = *ParseNumber<int>(rows[place].Value);
        if (!drops.Contains(drop)) sheet.Fail(place, "Value", fmt::format("is no row of {}.csv", drops.TableName()));
        // Its goods are drawn as "count,group".
        if (std::ranges::count(drops.At(drop).DropType1, ',') != 1)
            sheet.Fail(place, "Value",
                       fmt::format(R"(names drop {}, which must be "count,group" for what draws it)", drop));
    }
}

void CheckRanges(const CsvSheet& sheet, const std::vector<DispatchData>& rows) {
    EachRow(sheet, rows, [](const DispatchData& row, const Cells& cells) {
        cells.In(CELL(DispatchDistance), kAboveZero);  // seconds or days of travel
        cells.Integers(CELL(Covert), 2);               // the exploration at which a map opens, and closes
    });
}

// A drop is written in one of two shapes: "count,group" draws count entries of the group, and a day-based
// expedition's "factor,group,weight|..." first draws one of its choices by weight. A count or factor of 0, or a draw
// with no weight at all, brings nothing home. Which of the two a drop must be depends on what names it, which the check
// of references between tables holds it to.
void CheckRanges(const CsvSheet& sheet, const std::vector<DropData>& rows) {
    EachRow(sheet, rows, [](const DropData& row, const Cells& cells) {
        const auto choices = cells.Parts(CELL(DropType1), '|', 0, ',');
        cells.Holds(!choices.empty(), "DropType1", "draws nothing");
        const bool drawsAGroup = choices.size() == 1 && choices.front().size() == 2;
        const bool chooses = std::ranges::all_of(choices, [](const auto& choice) { return choice.size() == 3; });
        cells.Holds(drawsAGroup || chooses, "DropType1", R"(is neither "count,group" nor "factor,group,weight|...")");
        cells.EachIn("DropType1", choices, 0, kNotNegative);
        cells.EachIn("DropType1", choices, 2, kNotNegative);
        std::int64_t weights = 0;
        for (const std::vector<int>& choice : choices) weights += choice.size() > 2 ? choice[2] : 0;
        // A rule adds the weights up in an int.
        cells.Holds(weights <= std::numeric_limits<int>::max(), "DropType1", "has more weight than a draw can add up");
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
        // "type,percent&type,percent"
        cells.EachIn("TypePriceAdd", cells.Parts(CELL(TypePriceAdd), '&', 2, ','), 1, kChangePercentage);
        cells.Parts(CELL(TypeSaleAdd), '&', 2, ',');
        cells.EachIn("TypeObtainAdd", cells.Parts(CELL(TypeObtainAdd), '&', 2, ','), 1, kChangePercentage);
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<EventBiaoData>& rows) {
    EachRow(sheet, rows, [](const EventBiaoData& row, const Cells& cells) {
        cells.In(CELL(DayDelay), kNotNegative);
        cells.In(CELL(SecondDayDelay), kNotNegative);
        cells.In(CELL(Time), kNotNegative);
        if (row.EventType == kGuildTask || row.EventType == kDailyPurchase) {
            // A bonus on the hand-in price, drawn between the two.
            const auto ratio = cells.Integers(CELL(ProvideRatio), 2);
            cells.In("ProvideRatio", ratio[0], kChangePercentage);
            cells.In("ProvideRatio", ratio[1], {.least = static_cast<double>(ratio[0])});
            cells.Integers(CELL(Reward), 3);  // the award of each of three hand-ins
        }
        if (row.EventType >= kSuddenEvent && row.EventType <= kStoryEvent) {
            cells.Integers(CELL(Decision));
            const Option options[] = {{"1", row.Desc1, row.Story1, row.Reward1, row.RewardInfo1},
                                      {"2", row.Desc2, row.Story2, row.Reward2, row.RewardInfo2},
                                      {"3", row.Desc3, row.Story3, row.Reward3, row.RewardInfo3}};
            for (const Option& option : options) option.Check(cells);
        }
        if (row.EventType == kDailyPaper) {
            // Each of three lines is "text&value&...", with its figures, and brings the bonuses of its rewards.
            const std::pair<std::string_view, const std::string&> lines[] = {
                {"Story1", row.Story1}, {"Story2", row.Story2}, {"Story3", row.Story3}};
            for (const auto& [column, line] : lines)
                cells.Holds(!cells.Integers(column, line, 0, '&').empty(), column, "needs a line of news");
            cells.Integers(CELL(Reward1));
            cells.Integers(CELL(Reward2));
            cells.Integers(CELL(Reward3));
        }
    });
}

void CheckRanges(const CsvSheet& sheet, const std::vector<FightLevelData>& rows) {
    EachRow(sheet, rows, [](const FightLevelData& row, const Cells& cells) { cells.In(CELL(Exp), kAboveZero); });
}

// A battle buff, at each level from 1 to Value4. Most grow by Value1 a level and most chances by Value3 a level; a
// few start at Value1 and grow by Value2. Each value is bounded by its use at every level that it can reach.
// InitialValue and UpEffect only word the card: the guards' breather shows an interval that shortens by a second a
// level, so its UpEffect is -100.
void CheckRanges(const CsvSheet& sheet, const std::vector<FightSkillData>& rows) {
    EachRow(sheet, rows, [](const FightSkillData& row, const Cells& cells) {
        cells.In(CELL(Target), {.least = 1, .most = 6});  // everyone, the shop, archers, throwers, guards, arrows
        cells.In(CELL(Value4), kAboveZero);               // the highest level
        const double levels = std::max(row.Value4, 1);
        // Value × level.
        const auto growing = [&](std::string_view column, int value, const Range& range) {
            cells.In(column, value, range.Over(levels));
        };
        // Value1 + Value2 × (level − 1).
        const auto stepped = [&](const Range& range) {
            cells.In(CELL(Value1), range);
            if (levels > 1) cells.In(CELL(Value2), range.Less(row.Value1).Over(levels - 1));
        };
        switch (row.Id) {
            case 1: cells.In(CELL(Value3), kAboveZero); break;  // seconds between heals
            case 2:                                             // attack, in percent
            case 24: growing(CELL(Value1), kChangePercentage); break;
            case 4:  // chances, in percent
            case 6:
            case 7:
            case 13: cells.In(CELL(Value3), kPercentage); break;
            case 8: growing(CELL(Value1), kSizeChangePercentage); break;  // a wider splash
            case 9:
                growing(CELL(Value3), kPercentage);  // the chance of a stun
                stepped(kNotNegative);               // its hundredths of a second
                break;
            case 10:
                growing(CELL(Value1), kChangePercentage);
                cells.In(CELL(Value2), kNotNegative);  // more reach
                break;
            case 11:
                growing(CELL(Value1), kSpeedChangePercentage);  // haste divides the attack interval
                cells.In(CELL(Value2), kNotNegative);
                break;
            case 14:
                growing(CELL(Value3), kPercentage);
                cells.In(CELL(Value1), kNotNegative);  // the blast, in percent of the attack
                break;
            case 16: cells.In(CELL(Value1), kPercentage); break;           // of the hit points at each breath
            case 19: growing(CELL(Value1), kNotNegative); break;           // hit points put into a punch, in percent
            case 21:                                                       // more hit points
            case 22: growing(CELL(Value1), kSizeChangePercentage); break;  // a wider punch
            case 23:
                growing(CELL(Value1), kSpeedChangePercentage);
                cells.In(CELL(Value2), kNotNegative);  // seconds of haste
                break;
            case 25: cells.In(CELL(Value1), kPercentage); break;  // the chance of a fan
            case 26: growing(CELL(Value3), kPercentage); break;
            case 27: stepped(kPercentage); break;
            case 28:
                stepped(kPercentage);
                cells.In(CELL(Value2), kAboveZero);    // hundredths of a second between burns
                cells.In(CELL(Value3), kNotNegative);  // each burn, in percent of the attack
                break;
            case 29: cells.In(CELL(Value1), kNotNegative); break;  // of the hit points, at once
            default: break;  // levels alone, or reductions that never let a hit heal
        }
    });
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
        cells.In(CELL(MaxLevel), kNotNegative);  // at 0 the career is at its highest level at once
        cells.In(CELL(ConsumeCoin), kNotNegative);
        cells.In(CELL(ConsumeMaterial), kNotNegative);
        // Below 0, a level would take attack, collection or hit points away: an attack would heal, a haul shrink.
        cells.In(CELL(AddAtt), kNotNegative);
        cells.In(CELL(CollectionUp), kNotNegative);
        cells.In(CELL(AddHp), kNotNegative);
        cells.In(CELL(AttSpeed), kAboveZero);                                                // seconds between attacks
        cells.In("TransferProps", cells.Integers(CELL(TransferProps), 2)[1], kNotNegative);  // "book,count" to awaken
        cells.Integers(CELL(Advancement));                                                   // careers, or 0
        cells.Integers(CELL(Effect));                                                        // traits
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
