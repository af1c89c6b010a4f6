#include <chrono>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>

#include "business_day/MainManager.h"
#include "business_day/shelves/HuoJIaItem.h"
#include "core/save/Warehouse.h"
#include "core/tables/Constants.h"
#include "core/tables/DataManager.h"
#include "core/tables/Lookups.h"
#include "engine/base/Numbers.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Clock.h"
#include "engine/storage/Preferences.h"
#include "night_defence/night_end/NightEnd.h"
#include "night_defence/screen/NightPanelUI.h"
#include "support/Mutations.h"
#include "support/NightLoopTest.h"

namespace {

using Wall = std::chrono::steady_clock;

constexpr float kNightsPrestige = 100;

// What a kill may lose of the records, apart from the clock and the coins, which are checked on their own.
struct Fingerprint {
    int day = 0, materials = 0, staffLevels = 0;
    std::uint64_t goods = 0;
    bool operator==(const Fingerprint&) const = default;
};

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

std::uint64_t MixStacks(const Dictionary<std::shared_ptr<WuPingInfo>>& stacks, std::uint64_t salt) {
    std::uint64_t sum = 0;
    for (const auto& [key, stack] : stacks) {
        const auto id = static_cast<std::uint64_t>(stack->WuPingID),
                   count = static_cast<std::uint64_t>(stack->WuPingNumber);
        sum += Mix(salt + std::hash<std::string>{}(key) + (id << 20) + count);
    }
    return sum;
}

Fingerprint FingerprintOf(const MarKetInfo& market) {
    Fingerprint print{.day = market.CurrentDay, .materials = market.MarketCaiLiao};
    for (const auto& member : market.CurrentHasYuanGongList) print.staffLevels += member->Level;
    print.goods = MixStacks(market.WuPingDic, 1) + MixStacks(market.HuoJiaWupinDic, 2);
    return print;
}

// The coins, and what the goods on the shelves and in the warehouse will bring: a sale turns the one into the other.
std::int64_t Worth(const MarKetInfo& market, const std::map<int, int>& incomes) {
    std::int64_t worth = market.MarketCoin;
    for (const auto* stacks : {&market.WuPingDic, &market.HuoJiaWupinDic}) {
        for (const auto& [key, stack] : *stacks) {
            if (const auto income = incomes.find(stack->WuPingID); income != incomes.end())
                worth += static_cast<std::int64_t>(income->second) * stack->WuPingNumber;
        }
    }
    return worth;
}

// The kills land at these moments of play.
enum class Moment { kDay, kSale, kRevive, kReport, kNightfall, kWindow, kGift };

struct MomentRule {
    Moment moment;
    const char* name;
    int rounds;
    const char* members;  // of the save it starts from
};

const MomentRule kMoments[] = {
    {Moment::kDay, "any moment of a day", 6, R"("Battle_Time": 1e7)"},
    {Moment::kSale, "coins in flight", 4, R"("Battle_Time": 1e7)"},
    {Moment::kRevive, "the revive pressed", 4, R"("CurrentDay": 1, "Is_Battle": true)"},
    {Moment::kReport, "a won night's fade and report", 4,
     R"("CurrentDay": 1, "Is_Battle": true, "Prestige_Number": 4000)"},
    {Moment::kNightfall, "stocking after nightfall", 3, R"("CurrentDay": 1, "Is_Battle": true)"},
    {Moment::kWindow, "stocking, then a window", 3, R"("Battle_Time": 1e7)"},
    {Moment::kGift, "a gift code pressed", 6, R"("MarketCaiLiao": 0)"},
};

// What the stand-in's code gives, in materials, which a day leaves alone.
constexpr const char* kGiftCode = "WELCOME";
constexpr int kGiftMaterials = 20;

// What the game shares with the test that kills it.
struct Child {
    static constexpr int kMostEntries = 16384;
    struct Entry {
        std::int64_t step;
        Fingerprint print;
    };

    std::atomic<std::int64_t> step{0}, begun{0};  // real steps
    std::atomic<float> clock{0};
    std::atomic<bool> coinsInFlight{false}, pressing{false};
    std::atomic<int> coinsAtPress{0};
    // Inside a step, which may have stored a state that the log does not hold yet.
    std::atomic<bool> busy{false};
    // Each state of the records that a step ended with, from the start.
    int entries = 0;
    Entry log[kMostEntries];

    void Record() {
        step = Clock::RealSteps();
        clock = Market().WorldTiem;
        coinsInFlight = !MainManager::Instance().Gold_List.empty();
        const Fingerprint print = FingerprintOf(Market());
        if ((entries == 0 || log[entries - 1].print != print) && entries < kMostEntries) log[entries++] = {step, print};
        busy = false;
    }
};

struct Tally {
    int kills = 0, lostCoins = 0, mostCoins = 0, reviveApart = 0, reportApart = 0, stale = 0, unmatched = 0, newer = 0;
    int giftsLost = 0, giftsTwice = 0;
    float mostSeconds = 0;
};

class EnduranceKillTest : public NightLoopTest {
protected:
    PlayOptions OptionsFor(const MomentRule& rule, const std::filesystem::path& folder) {
        PlayOptions options = Offline(PastTutorial(rule.members));
        options.app.game.dataDir = folder;
        return options;
    }

    // `paced`: a frame of real time before each step, as in the game's own loop, where a reply that has arrived waits
    // for the next frame to be taken.
    void Steps(Child& shared, float seconds, bool paced = false) {
        for (int step = Clock::StepsIn(seconds); step > 0; --step) {
            if (paced) std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kStep));
            shared.busy = true;
            play->Step();
            shared.Record();
        }
    }

    // Restocks one of the four open shelves with one of the kinds in the warehouse.
    void Restock(Child& shared, int turn) {
        shared.busy = true;
        play->Tap(fmt::format("BtnHuoJia{}/Btn_Shanjia", turn % 4 + 1));
        const auto tiles = play->Get("ListingView/Content").Children();
        if (!tiles.empty()) play->Tap(*tiles[static_cast<size_t>(turn) % tiles.size()]);
        play->Tap("ListingView/Btn_OK");
        shared.Record();
    }

    void OpenTheGiftCodes() {
        play->Tap("btnSetting");
        play->Tap("Btn_Activate");
        play->Tap("Input_Number");
        play->Type(kGiftCode);
    }

    void EnterTheRevive() {
        play->Tap("BtnLogin");
        StartNight();
        LoseNight();
        play->Until("BattleRevive");
    }

    // Never returns.
    [[noreturn]] void PlayChild(const MomentRule& rule, int round, Child& shared) {
        if (rule.moment == Moment::kNightfall || rule.moment == Moment::kWindow) {
            // Goods for the shelves, beyond what they hold at the start.
            int kinds = 0;
            for (const ItemData& item : Data().mItem.Sheet1) {
                if (item.Type == GoodsType::kShelfGoods && kinds++ < 6) AddToWarehouse(item.Id, 150 + 10 * kinds);
            }
            Saves().Save_locality_Data();
        }
        shared.Record();
        if (rule.moment == Moment::kRevive) {
            EnterTheRevive();
        } else if (rule.moment == Moment::kReport) {
            play->Tap("BtnLogin");
            StartNight();
        } else if (rule.moment == Moment::kGift) {
            play->Tap("BtnLogin");
            OpenTheGiftCodes();
        } else {
            play->Tap("BtnLogin");
        }
        shared.Record();
        shared.begun = Clock::RealSteps();
        for (int turn = 0;; ++turn) {
            switch (rule.moment) {
                case Moment::kDay:
                    Steps(shared, 0);
                    // Every other game does little but save, so that the kill lands inside a write.
                    if (round % 2 == 1) Saves().Save_locality_Data();
                    break;
                case Moment::kSale: Steps(shared, 1); break;
                case Moment::kReport:
                    if (turn == 0) {
                        MainManager::Instance().Monstrer_Death = kNightsPrestige;
                        NightPanelUI::Instance->Open_BattleWin();
                        shared.coinsAtPress = Market().MarketCoin;
                        shared.busy = shared.pressing = true;
                        shared.begun = Clock::RealSteps();
                        play->Tap("BattleWin/Btn_OK");
                    }
                    Steps(shared, 1);
                    break;
                case Moment::kRevive:
                case Moment::kGift:
                    if (turn == 0) {
                        shared.busy = shared.pressing = true;
                        play->Tap(rule.moment == Moment::kRevive ? "Btn_Revive" : "mActivateView/Btn_OK");
                    }
                    Steps(shared, 1, rule.moment == Moment::kGift);
                    break;
                case Moment::kNightfall:
                    Restock(shared, turn);
                    Steps(shared, 1.5f);
                    break;
                case Moment::kWindow:
                    Restock(shared, turn);
                    shared.busy = true;
                    play->Tap("Btn_Chanku");
                    Steps(shared, 6);
                    shared.busy = true;
                    play->Tap("StashView/Btn_OnClose");
                    Steps(shared, 2);
                    break;
            }
        }
    }

    // Waits for the moment, then lets a random short while pass.
    void WaitToKill(const MomentRule& rule, pid_t game, const Child& shared, double pressSeconds) {
        const auto until = [game](const std::function<bool()>& ready) {
            while (!ready()) {
                ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        };
        switch (rule.moment) {
            case Moment::kDay:
                until([&] { return shared.clock >= 6; });
                std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
                break;
            case Moment::kSale: {
                // After a few autosaves, any of which may have come while a coin was in the air.
                const float after = static_cast<float>(random.Range(6, 40));
                until([&] { return shared.clock >= after && shared.coinsInFlight; });
                std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 1'000)));
                break;
            }
            case Moment::kRevive:
            case Moment::kGift: {
                until([&] { return shared.pressing.load(); });
                // Into the press and a little past it; a gift is credited as its answer is taken, so no later.
                const int reach = rule.moment == Moment::kGift ? 1000 : 1500;
                std::this_thread::sleep_for(
                    std::chrono::duration<double>(pressSeconds * random.Range(0, reach) / 1000));
                break;
            }
            case Moment::kReport: {
                // Through the fade into the report, and past the five seconds that would store it anyway.
                until([&] { return shared.pressing.load(); });
                const std::int64_t at = shared.begun + random.Range(0, 6 * Clock::kStepsPerSecond);
                until([&] { return shared.step >= at; });
                break;
            }
            case Moment::kNightfall:
            case Moment::kWindow: {
                until([&] { return shared.begun > 0; });
                const std::int64_t at = shared.begun + random.Range(60, 25 * Clock::kStepsPerSecond);
                until([&] { return shared.step >= at; });
                break;
            }
        }
    }

    // How long before the kill the stored records stopped being the game's, in seconds of real play.
    static std::optional<float> SecondsLost(const Child& shared, const Fingerprint& stored) {
        for (int entry = shared.entries - 1; entry >= 0; --entry) {
            if (shared.log[entry].print != stored) continue;
            if (entry == shared.entries - 1) return 0.f;
            return static_cast<float>(shared.step - shared.log[entry + 1].step) * Clock::kStep;
        }
        return std::nullopt;
    }

    // After the next start and one more try, the code has paid exactly once.
    void CheckTheGift(Tally& tally) {
        ++tally.kills;
        const auto awaitReplies = [&] {
            EXPECT_TRUE(play->WaitFor([] { return !Game::Current().Http().Busy(); }));
            play->Step();
        };
        awaitReplies();
        if (play->Shown("mActivateDroupView")) play->Tap("mActivateDroupView/Btn_Close");
        play->Tap("BtnLogin");
        OpenTheGiftCodes();
        play->Tap("mActivateView/Btn_OK");
        awaitReplies();
        tally.giftsLost += Market().MarketCaiLiao < kGiftMaterials;
        tally.giftsTwice += Market().MarketCaiLiao > kGiftMaterials;
    }

    void Check(const MomentRule& rule, const Child& shared, Tally& tally) {
        if (rule.moment == Moment::kGift) return CheckTheGift(tally);
        ++tally.kills;
        ASSERT_FALSE(Game::Current().Prefs().HasKey("MarketInfo_Backup"));
        const MarKetInfo& stored = Market();
        std::optional<float> lost = SecondsLost(shared, FingerprintOf(stored));
        if (!lost && shared.busy) {
            // The step that the kill cut short had stored what it did.
            ++tally.newer;
            lost = 0;
        }
        if (!lost) ++tally.unmatched;
        const bool stale = (lost && *lost > 5) || (rule.moment == Moment::kDay && stored.WorldTiem < shared.clock - 5);
        tally.stale += stale;
        if (lost) tally.mostSeconds = std::max(tally.mostSeconds, *lost);
        if (rule.moment == Moment::kDay || rule.moment == Moment::kSale) {
            const auto coins = static_cast<int>(dayWorth - Worth(stored, incomes));
            tally.lostCoins += coins != 0;
            tally.mostCoins = std::max(tally.mostCoins, coins);
        }
        if (rule.moment == Moment::kRevive) {
            tally.reviveApart += Game::Current().Prefs().HasKey(kReviveUsedKey) != (stored.CurrentDay == 2);
        }
        if (rule.moment == Moment::kReport && stored.CurrentDay == 2) {
            // The morning holds the night's prestige and the coins that all prestige pays.
            const float prestige = 4000 + kNightsPrestige;
            const int coins = SaturatedInt(prestige / Constant(constant::kPrestigePerCoin));
            tally.reportApart += stored.Prestige_Number < prestige || stored.MarketCoin < shared.coinsAtPress + coins;
        }
    }

    // The income of each kind of goods on the first day, and the worth that a day keeps.
    void MeasureTheDay(const MomentRule& rule) {
        const TemporaryFolder folder;
        Launch(OptionsFor(rule, folder.Path()));
        play->Tap("BtnLogin");
        for (const ItemData& item : Data().mItem.Sheet1) {
            if (item.Type == GoodsType::kShelfGoods) incomes[item.Id] = SaleIncome(item.Id, 1);
        }
        // Filling the shelves at the start moves goods and keeps the worth.
        dayWorth = Worth(Market(), incomes);
        play.reset();
    }

    double MeasureThePress(const MomentRule& rule) {
        const TemporaryFolder folder;
        Launch(OptionsFor(rule, folder.Path()));
        EnterTheRevive();
        const Wall::time_point start = Wall::now();
        play->Tap("Btn_Revive");
        const double seconds = std::chrono::duration<double>(Wall::now() - start).count();
        play.reset();
        return seconds;
    }

    // From the press to the credited gifts, through the server's answer.
    double MeasureTheGift(const MomentRule& rule) {
        const TemporaryFolder folder;
        Launch(OptionsFor(rule, folder.Path()));
        play->Tap("BtnLogin");
        OpenTheGiftCodes();
        const Wall::time_point start = Wall::now();
        play->Tap("mActivateView/Btn_OK");
        while (Market().MarketCaiLiao != kGiftMaterials && Wall::now() - start < std::chrono::seconds(5)) {
            std::this_thread::sleep_for(std::chrono::duration<float>(Clock::kStep));
            play->Step();
        }
        EXPECT_EQ(Market().MarketCaiLiao, kGiftMaterials);
        const double seconds = std::chrono::duration<double>(Wall::now() - start).count();
        play.reset();
        return seconds;
    }

    RandomGenerator random{static_cast<std::uint64_t>(testing::UnitTest::GetInstance()->random_seed()) *
                           (Rounds(1) > 1)};
    std::map<int, int> incomes;
    std::int64_t dayWorth = 0;
};

}  // namespace

// A kill at any moment, and at the moments where one save point could hold half of what the player did, loses at most
// the last five seconds of real play and never a sold unit's coins or a night's revive without the other.
TEST_F(EnduranceKillTest, AKillAtAnyMomentLeavesAWholeSaveAtMostFiveSecondsOld) {
    MeasureTheDay(kMoments[0]);
    const double pressSeconds = MeasureThePress(kMoments[2]);
    const double giftSeconds = MeasureTheGift(kMoments[6]);
    auto* shared = new (mmap(nullptr, sizeof(Child), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Child;

    for (const MomentRule& rule : kMoments) {
        Tally tally;
        for (int round = 0; round < Rounds(rule.rounds); ++round) {
            const TemporaryFolder folder;
            PlayOptions options = OptionsFor(rule, folder.Path());
            new (shared) Child;
            play.reset();
            const pid_t game = fork();
            if (game == 0) {
                alarm(120);
                try {
                    Launch(options);
                    PlayChild(rule, round, *shared);
                } catch (...) {
                    _exit(3);
                }
            }
            WaitToKill(rule, game, *shared, rule.moment == Moment::kGift ? giftSeconds : pressSeconds);
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);

            options.save.clear();
            Launch(options);
            Check(rule, *shared, tally);
            play.reset();
        }
        fmt::print(
            "{}: {} kills; {} lost coins (at most {}), {} a revive or its night, {} a morning without its report, {} "
            "more "
            "than 5 s of play "
            "(at most {:.1f} s), {} a state the game never had, {} what the step that was cut short did, {} a gift "
            "code's reward lost, {} credited twice\n",
            rule.name, tally.kills, tally.lostCoins, tally.mostCoins, tally.reviveApart, tally.reportApart, tally.stale,
            tally.mostSeconds, tally.unmatched, tally.newer, tally.giftsLost, tally.giftsTwice);
        std::fflush(stdout);
        EXPECT_EQ(tally.lostCoins, 0) << rule.name;
        EXPECT_EQ(tally.reviveApart, 0) << rule.name;
        EXPECT_EQ(tally.reportApart, 0) << rule.name;
        EXPECT_EQ(tally.stale, 0) << rule.name;
        EXPECT_EQ(tally.unmatched, 0) << rule.name;
        EXPECT_EQ(tally.giftsLost, 0) << rule.name;
        EXPECT_EQ(tally.giftsTwice, 0) << rule.name;
    }
    munmap(shared, sizeof(Child));
}
