/*
 * Checks the arithmetic behind an expedition's haul: how many draws a team earns, which items
 * those draws yield and in what order they are listed. The tests write the roster, buildings and
 * buffs directly, call the shared DropManager without going through the interface, and read the
 * outcome from Harvest_Number and Drop_Dic. The random parts are judged over thousands of draws
 * with a tolerance, the rest by exact formulas.
 */
#include "core/tables/Constants.h"
#include "night_defence/buffs/BuffManager.h"
#include "staff/StaffTest.h"
#include "staff/expeditions/DispatchManager.h"
#include "staff/expeditions/DropManager.h"

namespace {

class Hauls : public StaffTest {
protected:
    // Adds up the pieces rather than the kinds of item. Callers compare the sum with a fixed
    // number after each call, so Compute_Weight has to start from an empty Drop_Dic.
    static int Draw(int destination, int number) {
        DropManager::Instance().Compute_Weight(destination, number);
        int total = 0;
        for (const auto& [item, count] : DropManager::Instance().Drop_Dic) total += count;
        return total;
    }
};

TEST_F(Hauls, TheDrawCountFollowsTheTeamsStrengthWithEveryBonus) {
    Member(0).CollectionEfficiency = 120;
    Member(1).CollectionEfficiency = 80;
    DispatchManager::Instance().Go_To_List(2) = {Roster()[0], Roster()[1]};
    Buildings().PaiQianLevel = 5;
    BuffManager::Instance->fPaiQianHarvest = 25;
    Market().Is_Add_Harvest = true;

    const int draws = DropManager::Instance().GetHarvest_Number(2);
    // 200 is 120 + 80. The buff of 25 and the building's RewardAdd are added together first (1.25
    // is 1 + 25/100), and the market's bonus then multiplies the result.
    const float strength = 200 * (1.25f + BuildingRow(BuildingId::kDispatch, 5).RewardAdd / 100) *
                           (1 + Constant(constant::kHarvestBonusPercent) / 100);
    EXPECT_FLOAT_EQ(DropManager::Instance().Harvest_Number, strength);
    // The cast covers the whole product, so the fraction is lost once, after the ratio has been
    // multiplied by the greatest number of extra draws.
    EXPECT_EQ(draws,
              Constant(constant::kBaseDraws) + static_cast<int>((strength + Constant(constant::kStrengthHeadStart)) /
                                                                (strength + Constant(constant::kStrengthDamping)) *
                                                                Constant(constant::kMostExtraDraws)));
}

TEST_F(Hauls, SetbacksThatAddUpPastAllOfTheHaulLeaveNoStrengthBelowZero) {
    Member(0).CollectionEfficiency = 120;
    DispatchManager::Instance().Go_To_List(2) = {Roster()[0]};
    BuffManager::Instance->fPaiQianHarvest = -80 - 80;  // two stories' setbacks, each within its cell's range
    Market().Is_Add_Harvest = false;

    const int draws = DropManager::Instance().GetHarvest_Number(2);
    EXPECT_EQ(DropManager::Instance().Harvest_Number, 0);
    // With strength 0 the ratio shrinks to head start over damping, so even a ruined haul keeps
    // its base draws.
    EXPECT_EQ(draws, Constant(constant::kBaseDraws) +
                         static_cast<int>(Constant(constant::kStrengthHeadStart) /
                                          Constant(constant::kStrengthDamping) * Constant(constant::kMostExtraDraws)));
}

TEST_F(Hauls, EachDestinationYieldsItsGroupByWeight) {
    constexpr int kDraws = 20000;
    BuffManager::Instance->dicGetAdd.clear();
    for (int destination = 1; destination <= DropManager::kDestinations; ++destination) {
        // Compute_Weight makes one draw more than the number it is given, hence kDraws - 1 here.
        EXPECT_EQ(Draw(destination, kDraws - 1), kDraws);
        const auto group = Data().DropGroup(2000 + destination);
        double rolls = 1;
        for (const auto* entry : group) rolls += entry->DropWeight;
        for (const auto* entry : group) {
            // The roll has one outcome more than the weights add up to, and the group's first
            // entry gets it. Weights of 3 and 6 would give 10 outcomes, 4 for the first and 6 for
            // the second. The tolerance is about five standard deviations.
            const double expected = kDraws * (entry->DropWeight + (entry == group.front())) / rolls;
            EXPECT_NEAR(DropManager::Instance().Drop_Dic[entry->ItemID], expected, 5 * std::sqrt(expected));
        }
    }
    EXPECT_EQ(Draw(0, 10), 0);
}

TEST_F(Hauls, AFindBonusOfAHundredDoublesAllButOneDrawInAHundredAndOne) {
    for (const ItemData& item : Data().mItem.Sheet1) BuffManager::Instance->dicGetAdd[item.EntryType] = 100;
    // One draw in 101 misses the bonus: of 10100 draws 100 stay single and 10000 count twice,
    // which makes 20100. The spread is about 10, so 40 leaves ample room for chance.
    EXPECT_NEAR(Draw(1, 10100 - 1), 2 * 10100 - 100, 40);
}

TEST_F(Hauls, AreListedByGradeWithoutMaterials) {
    const auto ofGrade = [](int grade) {
        return Data().mItem.Where(
            [&](const auto& row) { return row.Type == GoodsType::kShelfGoods && row.Grade == grade; });
    };
    const int rare = ofGrade(3).at(0)->Id, common = ofGrade(1).at(0)->Id, otherCommon = ofGrade(1).at(1)->Id;
    std::vector<int> listed;
    for (const auto& stack : StacksByGrade({{rare, 1}, {otherCommon, 2}, {ItemId::kMaterials, 5}, {common, 3}})) {
        listed.push_back(stack->WuPingID);
    }
    // Lower grades come first, and equals keep the order in which they were passed in: otherCommon
    // precedes common although its table row is the later one.
    EXPECT_THAT(listed, testing::ElementsAre(otherCommon, common, rare));
}

}  // namespace
