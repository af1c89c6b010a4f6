/*
 * Checks the benchmark's arithmetic on simulated costs and its line protocol on a real shop. The
 * simulated machine returns costs instead of spending time, so the results do not depend on the
 * computer that runs the tests. Load and noise follow from the count of slices alone.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "playtest/bench/Bench.h"
#include "playtest/bench/Paired.h"

namespace {

using testing::DoubleNear;
using testing::Gt;
using testing::Lt;

// A machine that gets busier while it is measured: each slice after the first `quiet` ones takes `busier` times as
// long. `late` costs `lateCost` for every 1 that `early` costs, and `wobble` varies each slice by up to that fraction.
struct BusyMachine {
    int quiet = 0;
    double busier = 1, lateCost = 1, wobble = 0;
    int slices = 0;

    double Slice(double cost) {
        const double load = slices < quiet ? 1 : busier;
        // The remainder runs from 0 to 100, so the noise stays within 1 - wobble and 1 + wobble.
        // With a wobble of 0.1, slice 1 gives 41 / 50 - 1 = -0.18 and a noise of 0.982.
        const double noise = 1 + wobble * (((slices * 7919) % 101) / 50.0 - 1);
        ++slices;
        return cost * load * noise;
    }
};

TEST(Bench, PairedSlicesCancelWhatSlowedBothAlike) {
    // An even count of quiet slices lets the load change between two pairs, not inside one. Costs
    // go from 1.1 against 1 to 3.3 against 3, and the ratio stays 1.1.
    BusyMachine machine{.quiet = 56, .busier = 3, .lateCost = 1.1};
    const std::vector<Pair> pairs = Alternate(
        60, [&] { return machine.Slice(machine.lateCost); }, [&] { return machine.Slice(1); });

    ASSERT_EQ(pairs.size(), 60u);
    const Ratio ratio = RatioOfMedians(pairs);
    EXPECT_THAT(ratio.value, DoubleNear(1.1, 1e-9));
    EXPECT_THAT(ratio.spread, DoubleNear(0, 1e-9));
}

TEST(Bench, SpreadShowsHowFarTheRatioCouldBe) {
    struct Case {
        double wobble, lateCost;
    };
    for (const Case& c : {Case{0.1, 1}, Case{0.3, 1.15}}) {
        BusyMachine machine{.quiet = 30, .busier = 2, .lateCost = c.lateCost, .wobble = c.wobble};
        const Ratio ratio = RatioOfMedians(Alternate(
            60, [&] { return machine.Slice(machine.lateCost); }, [&] { return machine.Slice(1); }));
        SCOPED_TRACE(c.wobble);
        EXPECT_THAT(ratio.spread, Gt(0.01 * c.wobble));
        // The spread has to be an honest bound: the true ratio lies within twice its size, while
        // the limits around it keep it from being trivially small or as wide as the noise.
        EXPECT_THAT(std::abs(ratio.value - c.lateCost), Lt(2 * ratio.spread));
        EXPECT_THAT(ratio.spread, Lt(c.wobble));
    }
}

TEST(Bench, FreshShopAnswersEachLineWithASliceThenTheMemory) {
    PlayOptions options;
    options.save = R"({"IsFirstGame": false, "Guide_Node": [true, true, true, true, true]})";
    std::istringstream in("slice\nslice\n");
    std::ostringstream out;
    BenchShopSlices(options, in, out);

    std::istringstream answers(out.str());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(nlohmann::json::parse(line));
    // Two requests bring three answers: the memory line comes without being asked for, after the
    // input has ended.
    ASSERT_EQ(lines.size(), 3u);
    for (int slice : {0, 1}) EXPECT_THAT(lines[slice].at("step_us").get<double>(), Gt(0));
    EXPECT_THAT(lines[2].at("rss_mb").get<double>(), Gt(10));
}

}  // namespace
