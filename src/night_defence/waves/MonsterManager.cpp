/*
 * Spawns the night's three waves and forecasts their make-up. First_Generate, Second_Generate and
 * Thrie_Generate each run FightWave, which tries a spawn at intervals until the wave is out and
 * the field empty, and then hand over through NightPanelUI to the next wave or the victory.
 * Spawning and waiting share the counters that CountersOf picks by wave; Battle_Over has to clear
 * them before a new night.
 */
#include "night_defence/waves/MonsterManager.h"

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"
#include "engine/base/Log.h"
#include "night_defence/screen/NightPanelUI.h"
#include "night_defence/waves/Wave.h"

namespace {

constexpr float kVictoryDelay = 1;

int MonstersOnField() {
    return static_cast<int>(NightPanelUI::Instance->mMonsterList.size());
}

}  // namespace

void MonsterManager::UpData_MonsertNum() {
    Wave all;
    for (int number = 1; number <= kWavesPerNight; ++number) {
        // Weights are summed over the waves whatever their size. Sums of 18 ordinary, 9 elite and
        // 3 boss make 60, 30 and 10 percent.
        const Wave wave = WaveOf(TonightsLevel(), number);
        all.WaveNum += wave.WaveNum;
        all.OrdinaryWeight += wave.OrdinaryWeight;
        all.EliteWeight += wave.EliteWeight;
        all.BossWeight += wave.BossWeight;
    }
    // Without any weight every draw is an ordinary monster.
    if (all.TotalWeight() == 0) all.OrdinaryWeight = 1;

    const double total = all.TotalWeight();
    MaxWave = all.WaveNum;
    Normal_Chance = all.OrdinaryWeight / total * 100;
    Elite_Chance = all.EliteWeight / total * 100;
    Leader_Chance = all.BossWeight / total * 100;
}

MonsterManager::Counters MonsterManager::CountersOf(int wave) {
    // The members are references, so writing through even a const Counters changes the manager's
    // own fields.
    if (wave == 1) return {First_Nun, First_Add, Fists_Add_Num};
    if (wave == 2) return {Second_Num, Second_Add, Second_Add_Num};
    return {Third_Num, Third_Add, Third_Add_Num};
}

void MonsterManager::Battle_Over() {
    for (int wave = 1; wave <= kWavesPerNight; ++wave) {
        const Counters counters = CountersOf(wave);
        counters.spawned = counters.inGroup = 0;
        counters.level = 1;
    }
}

Routine MonsterManager::First_Generate() {
    co_await FightWave(1);
    Log::Info("开启第二波协程");
    co_await Seconds(static_cast<float>(TonightsLevel().SecondWait));
    NightPanelUI::Instance->Start_Second();
}

Routine MonsterManager::Second_Generate() {
    co_await FightWave(2);
    co_await Seconds(static_cast<float>(TonightsLevel().ThirdWait));
    NightPanelUI::Instance->Start_Third();
}

Routine MonsterManager::Thrie_Generate() {
    co_await FightWave(3);
    Saves().BattleType = BattleType::BattleOver;
    co_await Seconds(kVictoryDelay);
    Log::Info("怪物攻击结束");
    NightPanelUI::Instance->Open_BattleWin();
}

Routine MonsterManager::FightWave(int number) {
    const Wave wave = WaveOf(TonightsLevel(), number);
    // This binds to the manager's field and not to the temporary struct, so it stays valid across
    // each co_await and shows what New_Monster adds.
    const int& spawned = CountersOf(number).spawned;
    do {
        if (spawned < wave.WaveNum && MonstersOnField() <= wave.Capacity) New_Monster(number);
        co_await Seconds(1 / wave.Frequency);
    } while (spawned < wave.WaveNum || MonstersOnField() > 0);
}

// The first third of a wave comes plain. The rest comes in groups, each stronger than the last, with a gap between.
void MonsterManager::New_Monster(int type) {
    // Any other number would make WaveOf throw.
    if (type < 1 || type > kWavesPerNight) return;
    const Wave wave = WaveOf(TonightsLevel(), type);
    const auto [spawned, inGroup, level] = CountersOf(type);

    // Integer division: of 10 monsters, those spawned at counts 0 to 3 are plain, four in all.
    // With an AddInterval of 2 and an AddNum of at least 2, three follow at level 1, then an
    // attempt that spawns nothing and raises the level, then the last three at level 2.
    const bool plainPhase = spawned <= wave.WaveNum / 3;
    if (!plainPhase && inGroup > wave.AddInterval) {
        inGroup = 0;
        if (level < wave.AddNum) ++level;
        return;
    }
    Spawn(type, plainPhase);
    ++spawned;
    if (!plainPhase) ++inGroup;
}

void MonsterManager::Spawn(int wave, bool plainPhase) {
    const LevelData& level = TonightsLevel();
    const Wave columns = WaveOf(level, wave);
    // Earlier waves count with the level they ended on, as their counters keep it until
    // Battle_Over.
    const std::array reinforcement{level.FirstHpAdd * Fists_Add_Num, level.SecondHpAdd * Second_Add_Num,
                                   level.ThirdHpAdd * Third_Add_Num};

    // A copy, so that the raised hit points stay out of the table.
    MonsterData monster = Data().MonsterEntity.At(columns.KindFor(DataManager::GetRandom(0, columns.TotalWeight())));
    monster.MonsterHp = SpawnHitPoints(monster.MonsterHp, wave, plainPhase, reinforcement);
    NightPanelUI::Instance->NewMonster(monster);
}
