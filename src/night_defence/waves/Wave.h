#pragma once

#include <array>

struct LevelData;

inline constexpr int kWavesPerNight = 3;

// The rows of the monster table, and their MonsterType.
namespace MonsterKind {
inline constexpr int kOrdinary = 1;
inline constexpr int kElite = 2;
inline constexpr int kBoss = 3;
}  // namespace MonsterKind

// One wave's columns of a level row.
struct Wave {
    int OrdinaryWeight = 0, EliteWeight = 0, BossWeight = 0;
    int WaveNum = 0;
    float Frequency = 0;  // spawn attempts a second
    int Capacity = 0;     // no spawn while more than this many are on the field
    int AddInterval = 0;  // a reinforcement group has one more monster than this
    double HpAdd = 0;     // percent for each reinforcement level
    int AddNum = 0;       // the highest reinforcement level
    int Wait = 0;         // seconds before it starts

    int TotalWeight() const { return OrdinaryWeight + EliteWeight + BossWeight; }
    // The monster row for a draw from 0 to the total weight.
    int KindFor(int draw) const;
};

// Waves are numbered from 1.
Wave WaveOf(const LevelData& level, int number);

// The row of the current day. Past the end of the table, the last row serves.
const LevelData& TonightsLevel();

// `reinforcement` is each wave's percent so far. A wave starts from those of the earlier ones, and adds its own once
// it is past its plain phase.
float SpawnHitPoints(float base, int wave, bool plainPhase, const std::array<double, kWavesPerNight>& reinforcement);
