/*
 * Calls ApplyGift and Awaken directly on members built in place and compares the figures they
 * leave behind.
 */
#include "staff/StaffTest.h"
#include "staff/roster/Training.h"

namespace {

TEST(Gift, AddsTheFlatPartFirstAndRoundsThePercentage) {
    const struct {
        int before;
        float flat, percent;
        int after;
    } cases[] = {{95, 5, 10, 110}, {90, 0, 5, 95}, {89, 0, 5, 93}, {50, 2.9f, 0, 52}, {50, 0, -10, 50}};
    // 95 with 5 flat and 10 percent gives (95 + 5) * 1.1 = 110. 90 * 1.05 = 94.5 rounds up to 95
    // and 89 * 1.05 = 93.45 down to 93, while a flat 2.9 adds just 2. A negative percentage leaves
    // 50 as it was.
    for (const auto& [before, flat, percent, after] : cases) {
        YuanGongInfo member{.CollectionEfficiency = before, .nAttack = before, .nHp = before};
        ApplyGift(member,
                  {.Att1 = flat, .Att2 = percent, .Hp1 = flat, .Hp2 = percent, .Collect1 = flat, .Collect2 = percent});
        EXPECT_THAT((std::array{member.nAttack, member.nHp, member.CollectionEfficiency}), testing::Each(after));
    }
}

using Awakening = StaffTest;

TEST_F(Awakening, DisplacesOnlyTheFirstExclusiveTraitAndKeepsTheFigures) {
    const int gained = Data().mEntryTable.Sheet1.front().ID;
    YuanGongInfo member{.StaffEffect = {{.ID = -1}, {.ID = -2, .Exclusive = 1}, {.ID = -3, .Exclusive = 1}},
                        .Level = 10,
                        .nAttack = 77};
    // Level falls from 10 to 1 while the attack stays 77, and the second exclusive trait, -3,
    // survives.
    Awaken(member, {.Id = 5, .Effect = ToText(gained), .AttType = EM_AtkType::pao});

    std::vector<int> traits;
    for (const auto& trait : member.StaffEffect) traits.push_back(trait.ID);
    EXPECT_THAT(traits, testing::ElementsAre(-1, -3, gained));
    EXPECT_EQ(std::tuple(member.Level, member.Career, member.atkType, member.nAttack),
              std::tuple(1, 5, EM_AtkType::pao, 77));
}

}  // namespace
