/*
 * Turns the current day's level row into what a spawn needs. TonightsLevel finds the row, WaveOf
 * gathers one wave's columns from it, and KindFor maps a random draw to a monster row.
 * SpawnHitPoints then raises that monster's base by the reinforcement reached so far.
 */
#include "night_defence/waves/Wave.h"

#include <cmath>
#include <numeric>

#include "core/save/LocalDataMgr.h"
#include "core/tables/DataManager.h"

int Wave::KindFor(int draw) const {
    // With weights 80, 15 and 5, draws 0 to 80 are ordinary, 81 to 95 elite and the rest boss.
    if (draw <= OrdinaryWeight) return MonsterKind::kOrdinary;
    return draw <= OrdinaryWeight + EliteWeight ? MonsterKind::kElite : MonsterKind::kBoss;
}

Wave WaveOf(const LevelData& level, int number) {
    // The values are matched by position, so they must keep the order of Wave's fields.
    const std::array<Wave, kWavesPerNight> waves{{
        {level.FirstOrdinaryWeight, level.FirstEliteWeight, level.FirstBossWeight, level.FirstWaveNum,
         level.FirstFrequency, level.FirstCapacity, level.FirstAddInterval, level.FirstHpAdd, level.FirstAddNum,
         level.FirstWait},
        {level.SecondOrdinaryWeight, level.SecondEliteWeight, level.SecondBossWeight, level.SecondWaveNum,
         level.SecondFrequency, level.SecondCapacity, level.SecondAddInterval, level.SecondHpAdd, level.SecondAddNum,
         level.SecondWait},
        {level.ThirdOrdinaryWeight, level.ThirdEliteWeight, level.ThirdBossWeight, level.ThirdWaveNum,
         level.ThirdFrequency, level.ThirdCapacity, level.ThirdAddInterval, level.ThirdHpAdd, level.ThirdAddNum,
         level.ThirdWait},
    }};
    return waves.at(number - 1);
}

const LevelData& TonightsLevel() {
    return Data().LevelEntity.At(std::min(Market().CurrentDay, Data().mLevel.Sheet1.back().Id));
}

float SpawnHitPoints(float base, int wave, bool plainPhase, const std::array<double, kWavesPerNight>& reinforcement) {
    // For shares of 20, 30 and 0 percent and a base of 150, wave 2 starts at 180 with the first
    // share alone and goes to 225 past its plain phase.
    const int counted = plainPhase ? wave - 1 : wave;
    const double percent = std::accumulate(reinforcement.begin(), reinforcement.begin() + counted, 0.0);
    // The first wave's share comes in whole hit points for as long as it is the only one.
    const double extra = counted == 1 ? std::trunc(percent / 100 * base) : base * percent / 100;
    return static_cast<float>(base + extra);
}
