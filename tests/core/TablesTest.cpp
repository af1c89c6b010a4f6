/*
 * Checks that a bad data table stops the start with a message naming file, line and column, and
 * that lookups, drops, recruiting, text helpers and events hold at their limits. DamagedTables
 * works on a private copy of the shipped tables: a case spoils the copy, Load attempts a start and
 * gives the refusal as text, and Restore puts the shipped file back for the next case. Check runs
 * the separate table check on the same copy, so that both can be held against each other. The
 * tables are read at the first use of Data(), and that is where a refusal is thrown.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>

#include "core/events/EventManager.h"
#include "core/save/LocalDataMgr.h"
#include "core/save/Roster.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "core/tables/NamedTexts.h"
#include "core/util/Time.h"
#include "core/util/Util.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "playtest/check/Checks.h"
#include "support/RulesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using TableRules = RulesTest;

TEST(TableFiles, ABadCellOrARepeatedIdStopsTheStart) {
    const TemporaryFolder data, assets;
    // The game made here serves only to tell where the shipped assets are and is gone at the end
    // of the line.
    std::filesystem::copy(Game({.dataDir = data.Path()}).AssetDir() / "tables", assets.Path() / "tables");
    const std::pair<std::string, std::string> cases[] = {
        {"1,,60,0\n2,,9O,0\n", R"(FightLevel.csv, line 3, column Exp: "9O" is not an integer)"},
        {"1,,60,0\n1,,90,0\n", R"(FightLevel.csv, line 3, column Id: "1" is the id of an earlier row)"},
        // A NUL byte would end the message for everyone who reads it; what follows it is still told.
        {std::string("1,,60,0\n2,,9\0O\x1b[2J,0\n", 21), "column Exp: \"9\\x00O\x1b[2J\" is not an integer"},
    };
    for (const auto& [rows, message] : cases) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the game reads it.
        std::ofstream(assets.Path() / "tables/FightLevel.csv") << "Id,cehuabeizhu,Exp,Population\n" << rows;
        const Game game({.dataDir = data.Path(), .assetDir = assets.Path()});
        // Making the Game does not read the tables; the call to Data() does, so only that stands
        // inside the lambda.
        EXPECT_THAT([] { Data(); }, ThrowsMessage<FatalError>(HasSubstr(message)));
    }
}

// The shipped tables, in a folder of their own, to damage a cell at a time.
class DamagedTables : public testing::Test {
protected:
    DamagedTables() {
        const std::filesystem::path shipped = Game({.dataDir = data.Path()}).AssetDir();
        // Only the tables are copied, as the tests write to them. The loop below links the other
        // assets, which are just read, and that saves copying them for every test.
        std::filesystem::copy(shipped / "tables", assets.Path() / "tables");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "tables") create_symlink(entry, assets.Path() / entry.path().filename());
        }
    }

    // Writes `value` into the row that `id` begins, under `column`; gives the line it stands on.
    int Damage(const std::string& table, std::string_view id, std::string_view column, std::string_view value) {
        std::vector<std::string> lines = Lines(table);
        // These are views into lines[0], so that string must not change while they are in use.
        // Only the row found below is rewritten.
        const std::vector<std::string_view> headings = Split(lines[0], ',');
        const auto heading = std::ranges::find_if(headings, [&](auto name) { return name == column; });
        // The comma belongs to the search: without it id 1 would also find the row of 10 or 1101.
        // Table, column and id must exist.
        const auto line =
            std::ranges::find_if(lines, [&](const auto& text) { return text.starts_with(fmt::format("{},", id)); });
        std::vector<std::string> cells = Cells(*line);
        // A value with a comma, such as 1301,-3, is put in quotes, or it would spread over two
        // cells and shift the rest of the row.
        cells.at(heading - headings.begin()) =
            value.find(',') != std::string_view::npos ? fmt::format(R"("{}")", value) : std::string(value);
        *line = fmt::format("{}", fmt::join(cells, ","));
        Write(table, lines);
        return static_cast<int>(line - lines.begin()) + 1;
    }

    void Remove(const std::string& table, std::string_view id) {
        std::vector<std::string> lines = Lines(table);
        // Takes the whole line out, so the rows below it move up by one line number.
        std::erase_if(lines, [&](const auto& text) { return text.starts_with(fmt::format("{},", id)); });
        Write(table, lines);
    }

    std::string Load() {
        // A new game for each call, so that the tables are read again as they now stand. It ends
        // with the function.
        const Game game({.dataDir = data.Path(), .assetDir = assets.Path()});
        try {
            Data();
        } catch (const FatalError& error) {
            // Only a FatalError counts as a refusal. An exception of another type passes through
            // and fails the test, and an empty text means that the start went well.
            return error.what();
        }
        return "";
    }

    // What `playtest check` finds in the same tables.
    std::vector<std::string> Check() const {
        const Game game({.dataDir = data.Path(), .assetDir = assets.Path()});
        Findings findings;
        CheckTables(assets.Path() / "tables", findings);
        return findings.problems;
    }

    void Append(const std::string& table, const std::string& line) {
        std::vector<std::string> lines = Lines(table);
        lines.push_back(line);
        Write(table, lines);
    }

    // Puts something other than the table's own file in its place: a pipe, or a link to a device or to a large file.
    void Replace(const std::string& table, const std::string& with) {
        // Frees the name first: neither mkfifo nor create_symlink replaces an existing file.
        std::filesystem::remove(File(table));
        if (with == "fifo") {
            // Opening a pipe to read waits until someone writes. Nobody does here, so a start that
            // opened it would hang.
            ASSERT_EQ(mkfifo(File(table).c_str(), 0600), 0);
        } else if (with == "large") {
            std::ofstream(File(table)) << "Id\n";
            // Lengthens the file to one byte more than the limit without writing its contents, the
            // smallest size that must be refused.
            std::filesystem::resize_file(File(table), CsvSheet::kLargestSheet + 1);
        } else {
            std::filesystem::create_symlink(with, File(table));
        }
    }

    // A pipe where the game looks for the picture `path`, outside the shipped folders.
    void PipeForPicture(const std::string& path) {
        const std::filesystem::path file = assets.Path() / (path + ".png");
        // The path has to begin with a folder that the shipped assets lack. Those they have are
        // links here, and the pipe would end up among the shipped files.
        create_directories(file.parent_path());
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    }

    void Restore(const std::string& table) {
        std::filesystem::remove(File(table));  // never write through a link or into a pipe
        // The removal above is needed for this call too, as copy_file by default refuses a target
        // that exists.
        std::filesystem::copy_file(Game({.dataDir = data.Path()}).AssetDir() / "tables" / table, File(table));
    }

private:
    // Quoted cells keep their quotes.
    static std::vector<std::string> Cells(std::string_view line) {
        // Starts with one cell, so an empty line gives one empty cell. A comma inside quotes is
        // kept: 7,"1,2",x gives 7, "1,2" and x, and joining them with commas gives the same line
        // again.
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (const char c : line) {
            if (c == ',' && !quoted) {
                cells.emplace_back();
                continue;
            }
            // A doubled quote inside a cell switches twice and so leaves the state as it was.
            if (c == '"') quoted = !quoted;
            cells.back() += c;
        }
        return cells;
    }
    std::filesystem::path File(const std::string& table) const { return assets.Path() / "tables" / table; }
    std::vector<std::string> Lines(const std::string& table) const {
        std::ostringstream text;
        text << std::ifstream(File(table)).rdbuf();
        const std::string whole = text.str();
        std::vector<std::string> lines;
        // Split gives views into whole, so each line is copied before whole goes out of scope.
        for (const std::string_view line : Split(whole, '\n')) lines.emplace_back(line);
        return lines;
    }
    void Write(const std::string& table, const std::vector<std::string>& lines) const {
        std::ofstream(File(table)) << fmt::format("{}", fmt::join(lines, "\n"));
    }

    const TemporaryFolder data, assets;
};

TEST_F(DamagedTables, AValueThatNoRuleCanUseStopsTheStart) {
    struct Case {
        std::string table, id, column, value, problem;
    };
    // Many values are the first one past their bound: 101 where 100 is the most, 100 where it must
    // stay below 100, 0 where it must be above 0. The weights 2147483647 and 1 are each allowed,
    // but their sum is one more than an int can hold.
    const Case cases[] = {
        {"ConstantOne.csv", "169", "Value", "x", "is not a number"},
        {"LevelConfig.csv", "1", "FirstFrequency", "0", "must be above 0"},
        {"Item.csv", "1101", "Price", "-27", "must be at least 0"},
        {"ConstantOne.csv", "12", "Value", "2.5", "is not an integer"},
        {"ConstantOne.csv", "164", "Value", "101", "must be at least 0 and at most 100"},
        {"ConstantOne.csv", "170", "Value", "0", "must be above 0"},
        {"LevelConfig.csv", "40", "ThirdCapacity", "-1", "must be at least 0"},
        {"MonsterBiao.csv", "2", "MAXMoveSpeed", "0.1", "must be at least 0.5"},
        {"BuildingUpgrades.csv", "2101001", "NumberOfCustomers", "0", "must be above 0"},
        {"BuildingUpgrades.csv", "2103003", "RecoverySpeed", "0", "must be above 0"},
        {"BuildingUpgrades.csv", "2107002", "DispatchSpeed", "100", "must be at least 0 and below 100"},
        {"DropConfig.csv", "10101", "DropWeight", "-5", "must be at least 0"},
        {"StaffCareer.csv", "10110", "AttSpeed", "0", "must be above 0"},
        {"StaffRecruit.csv", "1", "StaffPrice", "-400", "must be at least 0"},
        {"StaffRecruit.csv", "2", "StaffAtt", "-50", "must be at least 0"},
        {"StaffCareer.csv", "10111", "AddHp", "-500", "must be at least 0"},
        {"EntryTable.csv", "101", "Speed", "-0.5", "must be at least 0"},
        {"SkillLevel.csv", "1", "positionTwo", "-100", "must be above -100"},
        {"StaffCareer.csv", "10110", "TransferProps", "1301,-3", "must be at least 0"},
        {"Achieve.csv", "1", "Reward", "1001,-50000", "must be at least 0"},
        {"Drop.csv", "2101", "DropType1", "1,2101,-75|1,2102,25", "must be at least 0"},
        {"Drop.csv", "101", "DropType1", "-1,101", "must be at least 0"},
        {"Drop.csv", "2103", "DropType1", "1,2103,2147483647|1,2104,1", "has more weight than a draw can add up"},
        {"LevelConfig.csv", "2", "SecondWaveNum", "-1", "must be at least 0"},
        {"StaffCareer.csv", "10110", "MaxLevel", "-1", "must be at least 0"},
        {"ConstantOne.csv", "6", "Value", "-1", "must be at least 0"},
        // A list cell of the wrong shape, which its rule would misread or throw at.
        {"EventBiao.csv", "101", "ProvideRatio", "5", "needs 2 integers"},
        {"EventBiao.csv", "501", "ProvideRatio", "70,", "is not a list of integers"},
        {"EventBiao.csv", "101", "Reward", "5001,5007", "needs 3 integers"},
        {"EventBiao.csv", "301", "Story1", "301011&30,301012", R"(needs 2 integers in each part between ",")"},
        {"EventBiao.csv", "201", "Story1", "201011&-1", "must be at least 0"},
        {"EventBiao.csv", "301", "Story2", "302011&0,302012&0", "has no weight to draw a story by"},
        {"EventBiao.csv", "301", "Reward1", "30111,30112", "needs a reward for each story"},
        {"EventBiao.csv", "601", "Story1", "", "needs a line of news"},
        {"Drop.csv", "2101", "DropType1", "1,2101|1,2102,25",
         R"(is neither "count,group" nor "factor,group,weight|...")"},
        {"Drop.csv", "101", "DropType1", "1,101,", "is not a list of integers"},
        {"Dispatch.csv", "5", "Covert", "60", "needs 2 integers"},
        {"EntryTable.csv", "931", "TypePriceAdd", "1,10&2", R"(needs 2 integers in each part between "&")"},
        {"StaffCareer.csv", "10110", "TransferProps", "1301", "needs 2 integers"},
        {"Achieve.csv", "4", "Condition", "0", "needs 2 integers"},
        // A constant that names a row of another table.
        {"ConstantOne.csv", "154", "Value", "99999", "is no row of Drop.csv"},
        // Battle buffs, at every level they reach: haste divides an attack interval, a wait of 0 comes every frame.
        {"FightSkill.csv", "11", "Value1", "-100", "must be above -100"},
        {"FightSkill.csv", "23", "Value1", "-50", "must be above -50"},
        {"FightSkill.csv", "1", "Value3", "0", "must be above 0"},
        {"FightSkill.csv", "28", "Value2", "-5", "must be above 0"},
        {"FightSkill.csv", "27", "Value2", "96", "must be at least -5 and at most 95"},
        {"FightSkill.csv", "26", "Value3", "101", "must be at least 0 and at most 100"},
        {"FightSkill.csv", "21", "Value1", "-50", "must be above -50"},
        {"FightSkill.csv", "3", "Value4", "0", "must be above 0"},
    };
    for (const auto& [table, id, column, value, problem] : cases) {
        // The line comes from the damage itself, so the message must name the very row that was
        // changed.
        const int line = Damage(table, id, column, value);
        EXPECT_THAT(Load(),
                    HasSubstr(fmt::format(R"({}, line {}, column {}: "{}" {})", table, line, column, value, problem)));
        // Leaves one fault at a time. With the last case still in place, the start might stop at
        // that one instead.
        Restore(table);
    }
    // A row that is missing has no cell to point at, so the message names the table and the id.
    Remove("ConstantOne.csv", "172");
    EXPECT_THAT(Load(), HasSubstr("ConstantOne.csv has no row 172"));
}

TEST_F(DamagedTables, ValuesWhoseMeaningARuleDefinesLoad) {
    // A paper's sale bonus below zero sells more; a story's setback cuts prices, traffic and attack.
    Damage("EntryTable.csv", "101", "Att2", "-50");
    // -100 is a legal cut here, while other percentages in the case above are refused at that
    // value: each column has its own bound.
    Damage("EntryTable.csv", "102", "Price", "-100");
    Damage("EntryTable.csv", "103", "Traffic", "-8");
    Damage("Item.csv", "1001", "Price", "0");                        // an unused number cell
    Damage("Drop.csv", "2101", "DropType1", "1,2101,100|1,2102,0");  // a choice that is never drawn
    Damage("FightSkill.csv", "15", "Value1", "-10");                 // armour that lets more through, never heals
    Damage("FightSkill.csv", "16", "Value2", "-3");                  // a breather at least a second apart
    // Loot that is empty: no draw, a factor of 0, no weight to choose by.
    Damage("Drop.csv", "101", "DropType1", "0,101");
    Damage("Drop.csv", "2103", "DropType1", "1,2103,75|0,2104,25");
    // All weights 0 is allowed for loot and means that nothing drops. For the stories of an event
    // the same is refused, since one must be drawn.
    Damage("Drop.csv", "2105", "DropType1", "1,2105,0|1,2106,0");
    Damage("LevelConfig.csv", "2", "SecondWaveNum", "0");   // over at once
    Damage("StaffCareer.csv", "10110", "MaxLevel", "0");    // at its highest level at once
    Damage("ConstantOne.csv", "6", "Value", "0");           // the last member may be dismissed
    Damage("Drop.csv", "2107", "DropType1", "1,2107,100");  // a map of one choice
    // All the damage above is in place at once, so a single start covers it; an empty text means
    // nothing was refused.
    EXPECT_EQ(Load(), "");
    EXPECT_THAT(Check(), testing::IsEmpty());
}

// Whatever `playtest check` refuses in the tables stops the start, with the same file, line and reason.
TEST_F(DamagedTables, TheStartRefusesWhatTheCheckRefuses) {
    struct Case {
        std::string table;
        // Run in the loop and not while the list is built; otherwise all the cases would be
        // damaged together. The refusal is worked out then too, as it may need the damaged line's
        // number.
        std::function<std::string()> damage;  // gives the refusal
    };
    const auto at = [](std::string_view table, int line, std::string_view column, std::string_view value,
                       std::string_view problem) {
        return fmt::format(R"({}, line {}, column {}: "{}" {})", table, line, column, value, problem);
    };
    const auto damaged = [&](std::string table, std::string id, std::string column, std::string value,
                             std::string problem) {
        // Captures by value, because the parameters are gone by the time the loop calls this.
        // Damage writes the file and hands at() the line for the message.
        return Case{table, [=, this] { return at(table, Damage(table, id, column, value), column, value, problem); }};
    };
    const auto removed = [&](std::string table, std::vector<std::string> ids, std::string problem) {
        return Case{table, [=, this] {
                        // Several rows may go at once; the refusal then names the first one that
                        // is missed.
                        for (const std::string& id : ids) Remove(table, id);
                        return problem;
                    }};
    };
    const auto replaced = [&](std::string table, std::string with, std::string problem) {
        return Case{table, [=, this] {
                        Replace(table, with);
                        return fmt::format("{} {}", table, problem);
                    }};
    };
    const Case cases[] = {
        // A night that never ends, or a start of the night that throws.
        removed("MonsterBiao.csv", {"1", "2", "3"}, "MonsterBiao.csv has no row 1"),
        removed("MonsterBiao.csv", {"1"}, "MonsterBiao.csv has no row 1"),
        removed("MonsterBiao.csv", {"3"}, "MonsterBiao.csv has no row 3"),
        removed("LevelConfig.csv", {"5"}, "LevelConfig.csv has no row 5"),
        removed("BuildingUpgrades.csv",
                {"2107001", "2107002", "2107003", "2107004", "2107005", "2107006", "2107007", "2107008", "2107009",
                 "2107010"},
                "BuildingUpgrades.csv has no level 1 of building 2107"),
        // Chains of steps that come back on themselves: a tutorial that never lets go, a career promoted for ever.
        damaged("Guide.csv", "1002", "Next", "1001", "leads back to a step before it, so the chain never ends"),
        damaged("Guide.csv", "1004", "Next", "1004", "leads back to a step before it, so the chain never ends"),
        damaged("StaffCareer.csv", "10140", "Advancement", "10110",
                "leads back to a step before it, so the chain never ends"),
        // What is no table: it would hang the start, or fill the memory.
        replaced("Item.csv", "fifo", "is no regular file"),
        replaced("Item.csv", "/dev/zero", "is no regular file"),
        replaced("Item.csv", "/dev/urandom", "is no regular file"),
        replaced("Item.csv", "large", fmt::format("is larger than a table may be, {} bytes", CsvSheet::kLargestSheet)),
        // References between tables, and what a rule shows.
        damaged("DropConfig.csv", "10101", "ItemID", "77777", "is no row of Item.csv"),
        damaged("StaffCareer.csv", "10111", "Advancement", "10121,88888",
                "names 88888, which is no row of StaffCareer.csv"),
        damaged("Multilingual.csv", "1001", "Chinese", "<color=#4FE602>{0", "has a broken placeholder or colour tag"),
        damaged("StaffName.csv", "7001", "ArtPath", "Icons/Nobody", "has no picture Icons/Nobody"),
        {"StaffName.csv",
         [&, this] {
             PipeForPicture("Odd/Pipe");  // never waited on
             return at("StaffName.csv", Damage("StaffName.csv", "7001", "ArtPath", "Odd/Pipe"), "ArtPath", "Odd/Pipe",
                       "has no picture Odd/Pipe");
         }},
        damaged("EventBiao.csv", "101", "Reward", "5001,5002,3001",
                "names drop 3001, which must draw exactly one entry"),
        damaged("Drop.csv", "101", "DropType1", "99,101", "draws 99 from group 101, which has only"),
        // A drop in the other shape than the one that what names it draws: a throw at the office, a night's drops.
        {"Drop.csv",
         [&, this] {
             // The spoiled row is in Drop.csv, but the refusal points at the row that names the
             // drop. Alone, 1,2101 is a proper drop; it is only the wrong shape for Dispatch.csv.
             // That is why the line from Damage is not used.
             Damage("Drop.csv", "2101", "DropType1", "1,2101");
             return at("Dispatch.csv", 6, "DispatchDrop", "2101",
                       R"(names drop 2101, which must be "factor,group,weight|..." for what draws it)");
         }},
        {"Drop.csv",
         [&, this] {
             // The other way round: a weighted choice where a monster's drop must be a count and a
             // group.
             Damage("Drop.csv", "101", "DropType1", "1,101,5|1,102,5");
             return at("MonsterBiao.csv", 2, "Drop", "101",
                       R"(names drop 101, which must be "count,group" for what draws it)");
         }},
        {"Drop.csv",
         [&, this] {
             Damage("Drop.csv", "3001", "DropType1", "1,3001,5");
             return at("ConstantOne.csv", 136, "Value", "3001",
                       R"(names drop 3001, which must be "count,group" for what draws it)");
         }},
        // A text that the code names: the tap that needs it would show nothing.
        {"Multilingual.csv",
         [this] {
             Remove("Multilingual.csv", "10246");
             const auto named = std::ranges::find(NamedTexts(), 10246, &NamedText::id);
             return fmt::format(
                 "Multilingual.csv has no row 10246, which staff/roster/StaffManagement.cpp, line {}, "
                 "names as text::kTooFewStaff",
                 named == NamedTexts().end() ? 0 : named->line);
         }},
        {"ConstantOne.csv",
         [this] {
             Append("ConstantOne.csv", "999,,1,,");
             // Gives the message without a line number, which would depend on how long the table
             // is.
             return "column Id: \"999\" is a constant that no rule reads";
         }},
    };
    for (const auto& [table, damage] : cases) {
        // Has to run before Load and Check, as it does the damage as well as giving the text.
        const std::string refusal = damage();
        const std::string start = Load();
        EXPECT_THAT(start, HasSubstr(refusal)) << table;
        // The check must find exactly one problem, and it must contain the start's whole message.
        // An empty message would fit into any problem, but then the expectation above has already
        // failed.
        EXPECT_THAT(Check(), ElementsAre(HasSubstr(start))) << table;
        // Puts back only the table the case names, so a case must not damage a second one.
        Restore(table);
    }
}

TEST_F(TableRules, LookupsAtTheirEdges) {
    EXPECT_THAT([] { TextOf(-1); }, ThrowsMessage<DataError>(HasSubstr("Multilingual.csv has no row -1")));
    EXPECT_EQ(Data().Get_District(5), TextOf(11029));
    // Joined into one text, which is empty only if each of the three is: a district past the last,
    // one below the first, and a colour that does not exist.
    EXPECT_EQ(Data().Get_District(6) + Data().Get_District(-1) + DataManager::Item_Colour(0, "米"), "");

    // The entry found by key must be the first row with that career type. Comparing addresses
    // shows that it is the row itself and not an equal one.
    const StaffCareerData& last = Data().mStaffCareer.Sheet1.back();
    EXPECT_EQ(&Data().StaffCareerEntity.At(last.CareerType),
              Data().mStaffCareer.First([&](auto& row) { return row.CareerType == last.CareerType; }));

    std::set<int> drawn;
    // Both bounds belong to the range. With 200 even draws from three numbers, the chance that one
    // never comes up is too small to matter.
    for (int i = 0; i < 200; ++i) drawn.insert(DataManager::GetRandom(3, 5));
    EXPECT_THAT(drawn, ElementsAre(3, 4, 5));
}

TEST_F(TableRules, DropsAreDistinctAndAShortGroupIsReported) {
    // Group 9 has two entries, ids 1 and 3; the row of group 8 must not be drawn.
    Data().mDropConfig.Sheet1 = {{.Id = 1, .DropGroup = 9}, {.Id = 2, .DropGroup = 8}, {.Id = 3, .DropGroup = 9}};
    DropData& drop = Data().mDrop.Sheet1[0];
    for (const char* countAndGroup : {"2,9", "3,9"}) {
        drop.DropType1 = countAndGroup;
        const auto entries = Data().GetDrops(drop.Id);
        ASSERT_EQ(entries.size(), 2u);
        // Only the pair 1 and 3 multiplies to 3, in either order. The same entry twice would give
        // 1 or 9.
        EXPECT_EQ(entries[0]->Id * entries[1]->Id, 3);
    }
    // One report for two draws: asking for 3 out of 2 gives what there is and reports it, while
    // asking for 2 is in order.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("CHECK:表格数据配少了"));
}

TEST_F(TableRules, LongSpeechIsCutByCharacters) {
    const std::string thirteen = "一二三四五六七八九十甲乙丙";
    // 15 characters are shown whole; 16 are cut to 13 and three dots. Each of these characters
    // takes three bytes in UTF-8, so a cut by bytes would come far too early or split one.
    for (const auto& [line, shown] :
         {std::pair(thirteen + "丁戊", thirteen + "丁戊"), std::pair(thirteen + "丁戊己", thirteen + "...")}) {
        // Every row gets the same text, so it does not matter which row is picked to be spoken.
        for (MultilingualData& row : Data().mMultilingual.Sheet1) row.Chinese = line;
        EXPECT_EQ(Data().Get_Bullbe_Text(true), shown);
    }
}

TEST_F(TableRules, CandidatesLeaveOutTheEmployedAndTakeInGiftCodeRows) {
    const auto rowsOf = [](RecruitType type) {
        return Data().mStaffRecruit.Where([&](auto& row) { return row.RecruitType == type; });
    };
    const auto normal = rowsOf(RecruitType::Putong);
    const int gift = rowsOf(RecruitType::GaoJi)[0]->Id;
    Market().YuanGon_ID_List = {gift};
    // Employs all the ordinary recruits but the first, so besides that one only the gift row is
    // left to offer.
    for (size_t i = 1; i < normal.size(); ++i)
        Market().CurrentHasYuanGongList.push_back(Data().GetYuanGongInfo(*normal[i]));

    const StaffList candidates = Data().GetZhaoMuInfo(5, RecruitType::Putong);
    // Five are asked for and two are available: the list is shorter, with no one in it twice.
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ((std::set{candidates[0]->ID, candidates[1]->ID}), (std::set{normal[0]->Id, gift}));
    EXPECT_EQ(NoticeOf(RecruitType::Putong).ZhaoPingYuanGongInfoList, candidates);
    // The gift row belongs to the GaoJi kind anyway and is added to the pool once more for its
    // gift code.
    EXPECT_EQ(std::ranges::count(Data().RecruitPool(RecruitType::GaoJi), gift, &StaffRecruitData::Id), 2);
}

TEST(StaffAttributes, AddFlatBonusesBeforePercentagesAndRound) {
    const YuanGongInfo member{.CollectionEfficiency = 9,
                              .StaffEffect = {{.Att1 = 5, .Hp2 = 50}, {.Att2 = 10, .CollateralDamageBySelf = 2}},
                              .nAttack = 20,
                              .nHp = 3,
                              .AddDamageBySelf = 0.5f};
    using enum EM_StaffAttrType;
    // Attack is (20 + 5) * 1.1 = 27.5, hence 28; with the percentage first it would be 27. Hp is 3
    // * 1.5 = 4.5 and becomes 5, and 0.5 + 2 = 2.5 becomes 3, so halves go up and not to the even
    // number.
    for (const auto& [type, value] : {std::pair(attack, 28), {hp, 5}, {collect, 9}, {CollateralDamageBySelf, 3}}) {
        EXPECT_EQ(DataManager::GetStaffAttr(type, member), value);
    }
}

TEST(Helpers, ParseListsAndTellTheTime) {
    // In a comma list, parts that are no integers are skipped. With the separator & the same kind
    // of part throws, and a list of strings keeps its empty parts.
    EXPECT_THAT(Util::ParseStringToIntList("3,abc,,5"), ElementsAre(3, 5));
    EXPECT_THROW(Util::ParseStringToIntList("7&x", '&'), DataError);
    EXPECT_THAT(Util::ParseStringToStringList("a,,b"), ElementsAre("a", "", "b"));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The hour and the fraction are dropped, and
    // nothing is padded with zeros. Times below zero show as 0:0.
    EXPECT_EQ(FormatCountdown(3725.9f), "2:5");
    EXPECT_EQ(FormatCountdown(-4), "0:0");

    constexpr int kMidnightInBeijing = 1704038400;
    // A day has 86400 seconds, so 86399 after midnight is still the same day, and one second
    // before midnight belongs to the day that began 86400 seconds earlier.
    EXPECT_EQ(DayStart(kMidnightInBeijing + 86399), kMidnightInBeijing);
    EXPECT_EQ(DayStart(kMidnightInBeijing - 1), kMidnightInBeijing - 86400);
}

using Events = RulesTest;

TEST_F(Events, AListenerThatThrowsDoesNotStopTheNext) {
    EventManager& events = EventManager::Instance();
    int heard = 0;
    events.AddEventListener(EventClass::BattleUp, [] { throw std::runtime_error("broken"); });
    events.AddEventListener(EventClass::BattleUp, [&] { ++heard; });
    events.TriggerEvent(EventClass::BattleUp);
    // An event without listeners is no error, so the log below holds only the exception.
    events.TriggerEvent(EventClass::PaiQianUp);
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Events, AListenerMayRemoveItselfButNotFromAnUnknownEvent) {
    EventManager& events = EventManager::Instance();
    int heard = 0;
    // The lambda takes once by reference, since the id exists only after AddEventListener has
    // returned. It is first read when the event fires, and by then it is set.
    const EventManager::ListenerId once = events.AddEventListener(EventClass::BattleUp, [&] {
        // Happens while the event is still calling its listeners, so the walk over them must bear
        // a removal.
        events.RemoveListener(EventClass::BattleUp, once);
        ++heard;
    });
    // Nothing has been registered for PaiQianUp, so this is logged as an error, and the listener
    // stays on BattleUp under the same id.
    events.RemoveListener(EventClass::PaiQianUp, once);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre("字典中没有这个类型的事件"));

    events.TriggerEvent(EventClass::BattleUp);
    // The second trigger finds no listener any more, so heard stays at 1.
    events.TriggerEvent(EventClass::BattleUp);
    EXPECT_EQ(heard, 1);
}

}  // namespace
