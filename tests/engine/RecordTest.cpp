/*
 * Checks how records, structs whose members are listed in RECORD, pass through JSON text, CSV rows
 * and byte snapshots, and that unreadable input is refused with a message naming the place. The
 * structs serve as samples: Good is flat, Shelf holds Goods behind a pointer and in a list, and
 * Aisle holds them by key. The JSON tests compare ToJson and FromJson with each other and with
 * fixed text, so a fault shared by both sides still shows. Refusals arrive as DataError, and no
 * test leaves state for another.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tsl/ordered_map.h>

#include "engine/data/Csv.h"
#include "engine/data/FieldBytes.h"
#include "engine/data/Json.h"
#include "playtest/bench/Timing.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Records carry an enum as its number, 0 for Tin and 1 for Jar, in JSON and in CSV alike. Putting
// a new kind before Jar would change the meaning of text already written.
enum class Kind { Tin, Jar };

struct Good {
    int Id = 0;
    std::string Note;
    // Starting at 1 rather than 0 lets a test tell a start value that was kept from a member that
    // was zeroed.
    float Weight = 1;
    Kind Packing = Kind::Tin;
    // Members are written in the order given here, so reordering this list breaks the comparisons
    // with fixed text.
    RECORD(Id, Note, Weight, Packing)
};

struct Shelf {
    bool Open = true;
    std::optional<std::string> Label;
    std::shared_ptr<Good> Front;
    std::vector<Good> Goods;
    // Three different start values show which places a shorter JSON list left alone.
    std::array<int, 3> Slots{7, 8, 9};
    // This map keeps the order of insertion. A sorted or hashed map would fail the round trip,
    // which compares the order of keys too.
    tsl::ordered_map<std::string, int> Counts;
    RECORD(Open, Label, Front, Goods, Slots, Counts)
};

struct Aisle {
    std::optional<int> Number;
    tsl::ordered_map<std::string, Good> Bays;
    RECORD(Number, Bays)
};

TEST(Json, RoundTripsWithMemberAndKeyOrder) {
    // The keys 9, 10, 1 stand in neither alphabetical nor numerical order, so sorting them
    // anywhere on the way would change the text.
    const std::string text =
        R"({"Open":false,"Label":null,"Front":{"Id":-3,"Note":"\"罐\"\n","Weight":0.1,"Packing":1},)"
        R"("Goods":[],"Slots":[1,2,3],"Counts":{"9":1,"10":2,"1":3}})";
    EXPECT_EQ(ToJson(FromJson<Shelf>(text)), text);
    EXPECT_THAT(ToJson(Good{}, EmptyText::AsNull), HasSubstr(R"("Note":null)"));
    // Numbers in their shortest form that reads back the same, and broken UTF-8 replaced rather than refused.
    EXPECT_EQ(ToJson(Good{.Id = -2147483647 - 1, .Note = "a\xFF\x01", .Weight = -0.0f}),
              "{\"Id\":-2147483648,\"Note\":\"a\xEF\xBF\xBD\\u0001\",\"Weight\":-0.0,\"Packing\":0}");
    // The empty braces set all three Slots to 0; the start values 7, 8, 9 apply only where the
    // member is not initialised at all.
    EXPECT_EQ(ToJson(Shelf{.Front = std::make_shared<Good>(Good{.Weight = 1e20f}), .Slots = {}}),
              R"({"Open":true,"Label":null,"Front":{"Id":0,"Note":"","Weight":1e+20,"Packing":0},)"
              R"("Goods":[],"Slots":[0,0,0],"Counts":{}})");
}

struct Extremes {
    float Small = 0;
    double Large = 0;
    std::int64_t Whole = 0;
    int Count = 0;
    RECORD(Small, Large, Whole, Count)
};

TEST(Json, WhatIsWrittenReadsBackEqualAtTheEndsOfEveryType) {
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    using Int64 = std::numeric_limits<std::int64_t>;
    // Whole in the third row is 2^53 + 1 = 9007199254740993, the first whole number that a double
    // cannot hold. A reader going through double would return 9007199254740992. The denorm_min
    // values would come back as 0 if tiny numbers were flushed.
    const Extremes cases[] = {
        {Float::max(), Double::max(), Int64::max(), std::numeric_limits<int>::max()},
        {-Float::max(), -Double::max(), Int64::min(), std::numeric_limits<int>::min()},
        {Float::denorm_min(), Double::denorm_min(), (std::int64_t{1} << 53) + 1, 0},
        {-Float::min(), Double::min(), -(std::int64_t{1} << 53) - 1, -1},
    };
    for (const Extremes& written : cases) {
        const std::string text = ToJson(written);
        SCOPED_TRACE(text);
        const auto read = FromJson<Extremes>(text);
        EXPECT_EQ(read.Small, written.Small);
        EXPECT_EQ(read.Large, written.Large);
        EXPECT_EQ(read.Whole, written.Whole);
        EXPECT_EQ(read.Count, written.Count);
    }
    // A float beyond the largest one rounds to infinity, and is no float of a record.
    EXPECT_THROW(FromJson<Extremes>(R"({"Small":3.4028236e+38})"), DataError);
    // One more than the largest std::int64_t, which must be refused rather than wrapped or
    // rounded.
    EXPECT_THROW(FromJson<Extremes>(R"({"Whole":9223372036854775808})"), DataError);
}

TEST(Json, ANumberThatIsNotFiniteIsStoredAsTheNearestFiniteOne) {
    using Float = std::numeric_limits<float>;
    using Double = std::numeric_limits<double>;
    const auto read = [](const Extremes& written) { return FromJson<Extremes>(ToJson(written)); };
    // Large is a NaN with its sign set, which only has to give readable text here; the value that
    // a NaN turns into is checked for Large on its own below.
    EXPECT_EQ(read({.Small = Float::quiet_NaN(), .Large = -Double::quiet_NaN()}).Small, 0);
    EXPECT_EQ(read({.Large = Double::quiet_NaN()}).Large, 0);
    EXPECT_EQ(read({.Small = Float::infinity()}).Small, Float::max());
    EXPECT_EQ(read({.Small = -Float::infinity()}).Small, -Float::max());
    EXPECT_EQ(read({.Large = -Double::infinity()}).Large, -Double::max());
    // A null would read back only in the lenient mode: under Nulls::OnlyForEmpty a null for a
    // number is an error.
    EXPECT_THAT(ToJson(Extremes{.Small = Float::quiet_NaN()}), testing::Not(HasSubstr("null")));
}

TEST(Json, OfMembersOfOneNameTheLastCountsWhole) {
    // The second "1" replaces the whole Good of the first instead of merging into it, so Id
    // becomes 2 and Note returns to empty. The key still keeps its first place in the map, ahead
    // of "2".
    const auto aisle =
        FromJson<Aisle>(R"({"Number":1,"Bays":{"1":{"Id":1,"Note":"a"},"2":{},"1":{"Id":2}},"Number":2})");
    EXPECT_EQ(aisle.Number, 2);
    ASSERT_EQ(aisle.Bays.size(), size_t{2});
    EXPECT_EQ(aisle.Bays.begin()->first, "1");
    EXPECT_EQ(aisle.Bays.at("1").Id, 2);
    EXPECT_EQ(aisle.Bays.at("1").Note, "") << "nothing of the first member of the name is left";
}

TEST(Json, WhatIsMissingKeepsItsStartValue) {
    // Four leniences in one text: the unknown Retired is skipped, null for Goods is accepted, a
    // list of one fills only the first of three Slots, and 4.0 counts as the integer 4.
    const auto shelf = FromJson<Shelf>(R"({"Retired":[1],"Goods":null,"Slots":[1],"Front":{"Id":4.0}})");
    EXPECT_TRUE(shelf.Open);
    EXPECT_THAT(shelf.Slots, ElementsAre(1, 8, 9));
    EXPECT_EQ(shelf.Front->Id, 4);
    EXPECT_EQ(shelf.Front->Weight, 1);
}

TEST(Json, WhatDoesNotFitIsNamed) {
    // Each message leads with the path to the fault, list positions counted from 0, so /Goods/1/Id
    // is the second Good. 2147483648 is one above the largest int, and 1e300 fits a double but not
    // a float. The run of 100,000 brackets must end in an ordinary error, not in exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Goods":[{},{"Id":"x"}]})", R"(/Goods/1/Id: expected an integer, found "x")"},
        {R"({"Front":{"Id":1.5}})", "/Front/Id: expected an integer"},
        {R"({"Front":{"Id":2147483648}})", "smaller number"},
        {R"({"Front":{"Weight":1e300}})", "smaller number"},
        {R"({"Slots":[1,2,3,4]})", "/Slots/3"},
        {R"({"Open":1)", "parse error"},
        {"null", "expected a record"},
        {"[]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Shelf>(text); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(Json, ANullStandsOnlyForWhatCanBeEmptyWhereNullsAreDamage) {
    // An optional, a pointer and a text have an empty state that null can stand for. The text
    // belongs here because ToJson with EmptyText::AsNull writes an empty one as null.
    const auto shelf = FromJson<Shelf>(R"({"Label":null,"Front":null,"Goods":[{"Note":null}]})", JsonReader::kAnySize,
                                       Nulls::OnlyForEmpty);
    EXPECT_FALSE(shelf.Label || shelf.Front);
    EXPECT_EQ(shelf.Goods.at(0).Note, "");

    const std::pair<std::string, std::string> damaged[] = {
        {R"({"Open":null})", "/Open: expected a value, found null"},
        {R"({"Goods":null})", "/Goods: expected a value"},
        {R"({"Slots":[1,null]})", "/Slots/1: expected a value"},
        {R"({"Counts":{"1":null}})", "/Counts/1: expected a value"},
        {R"({"Front":{"Id":null}})", "/Front/Id: expected a value"},
        {R"({"Goods":[{"Weight":null}]})", "/Goods/0/Weight"},
        {R"({"Goods":[{"Packing":null}]})", "/Goods/0/Packing"},
    };
    for (const auto& [text, message] : damaged) {
        SCOPED_TRACE(text);
        // The same text must load in the default mode, which proves that the null alone causes the
        // refusal below.
        EXPECT_NO_THROW(FromJson<Shelf>(text));
        EXPECT_THAT([&] { FromJson<Shelf>(text, JsonReader::kAnySize, Nulls::OnlyForEmpty); },
                    ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(Json, ReadsInTimeInProportionToTheText) {
    // Each an object of 100,000 members: unknown ones, and the entries of a map.
    constexpr int kMembers = 100'000;
    // Open stands first as false and last as true with all the unknown members between, so the
    // reader cannot settle a name at its first appearance.
    std::string unknown = R"({"Open":false)", entries = R"({"Counts":{)";
    for (int i = 0; i < kMembers; ++i) {
        unknown += fmt::format(R"(,"Unknown{}":{})", i, i);
        entries += fmt::format(R"({}"{}":{})", i == 0 ? "" : ",", i, i);
    }
    unknown += R"(,"Open":true})";
    entries += "}}";

    // Both texts are read inside one measurement. Comparing each new member with all earlier ones
    // would take about 100,000 * 100,000 / 2 = 5 billion comparisons for each text.
    const double seconds = ProcessorSeconds([&] {
        EXPECT_TRUE(FromJson<Shelf>(unknown).Open) << "the last of two members of one name counts";
        EXPECT_EQ(FromJson<Shelf>(entries).Counts.size(), size_t{kMembers});
    });
    // An object that looked for an earlier member of the same name at each new one took most of a minute.
    EXPECT_LT(seconds, 3);
}

TEST(FieldBytes, ChangeWithEveryChangeOfTheJsonText) {
    Shelf shelf = FromJson<Shelf>(R"({"Label":"a","Front":{"Id":1},"Goods":[{"Note":"ab"},{"Note":"c"}],
                                      "Counts":{"1":1,"2":2}})");
    // A second owner of the same Good lets it change without the shelf being touched, so a
    // snapshot has to follow the pointer to its contents rather than compare addresses.
    const std::shared_ptr<Good> heldElsewhere = shelf.Front;
    // The changes build on one another, since shelf is not reset between them. Moving a text's end
    // turns "ab", "c" into "a", "bc": the joined letters are abc both times, so the snapshot must
    // also tell where each text stops.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"through a pointer kept from before", [&] { heldElsewhere->Weight = 2; }},
        {"through a reference",
         [&] {
             int& slot = shelf.Slots[2];
             slot = 0;
         }},
        {"a text's end moves to the next", [&] { shelf.Goods[0].Note = "a", shelf.Goods[1].Note = "bc"; }},
        {"a key",
         [&] {
             shelf.Counts = {{"1", 1}, {"3", 2}};
         }},
        {"the order of keys",
         [&] {
             shelf.Counts = {{"2", 2}, {"1", 1}};
         }},
        {"an empty optional", [&] { shelf.Label.reset(); }},
        {"an enum", [&] { shelf.Goods[1].Packing = Kind::Jar; }},
        {"a list grows", [&] { shelf.Goods.emplace_back(); }},
        {"nothing", [] {}},
    };
    // Both snapshots are reused for every change, so Take has to replace what an earlier call left
    // behind.
    FieldBytes before, after;
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        const std::string text = ToJson(shelf);
        before.Take(shelf);
        make();
        after.Take(shelf);
        // Equality is tested in both directions: bytes must differ when the JSON differs and match
        // when it does not, as in the last case, which changes nothing.
        EXPECT_EQ(after == before, ToJson(shelf) == text);
    }
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
    // The sheet starts with a byte order mark, orders its columns unlike the record and has a
    // column the record lacks. A quoted cell holds a line break and doubled quotation marks, a row
    // of bare commas yields no record, and the last row has no line end.
    const auto rows = CsvSheet("Goods.csv",
                               "\xEF\xBB\xBFNote,Id,Weight,Packing,Remark\r\n"
                               "\"两行,\n\"\"罐头\"\"\",1,0.5,1,\r\n"
                               ",,,,\r\n"
                               " 空格 ,2,3,0,无")
                          .Rows<Good>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Note, "两行,\n\"罐头\"");
    EXPECT_EQ(rows[0].Weight, 0.5f);
    EXPECT_EQ(rows[0].Packing, Kind::Jar);
    // Spaces around a cell belong to its value and are not trimmed.
    EXPECT_EQ(rows[1].Note, " 空格 ");
}

TEST(Csv, AFaultNamesFileLineColumnAndValue) {
    const std::string head = "Id,Note,Weight,Packing\n1,\"two\nlines\",1,0\n";
    // The unclosed quotation mark is reported where its row begins, though the text runs on for
    // another line. Unlike a member missing from JSON, a missing column is an error.
    const std::pair<std::string, std::string> cases[] = {
        {head + "2x,,1,0\n", R"(Goods.csv, line 4, column Id: "2x" is not an integer)"},
        {head + "2,,,0\n", R"(line 4, column Weight: "" is not a number)"},
        {head + "2,,nan,0\n", "is not a number"},
        {head + "2,,1\n", "line 4: 3 cells under 4 headings"},
        {head + "2,\"open,1,0\n3,,1,0\n", "line 4: a quotation mark is never closed"},
        {head + "2,\xB9\xDE,1,0\n", "line 4: this is not UTF-8"},
        {"Id,Note\n1,a\n", "line 1: no column Weight"},
        {"", "header row is missing"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { CsvSheet("Goods.csv", text).Rows<Good>(); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

}  // namespace
