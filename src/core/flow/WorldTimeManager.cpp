/*
 * Drives the clock with a single routine, and lets the save manager store changes on each
 * LateUpdate, whether the clock runs or not.
 */
#include "core/flow/WorldTimeManager.h"

#include "core/save/LocalDataMgr.h"
#include "engine/base/Log.h"

namespace {

constexpr int kTicksPerSave = 5;

}  // namespace

void WorldTimeManager::Start() {
    if (!Market().Is_Battle) Start_Time_Date();
}

void WorldTimeManager::LateUpdate() {
    Saves().KeepStored();
}

void WorldTimeManager::Start_Time_Date() {
    // A second routine beside the first would make the clock run at double speed.
    if (!Time_Ieort.Running()) Time_Ieort = StartRoutine(Tick());
}

void WorldTimeManager::Stop_Time_Date() {
    Log::Info("关闭协程");
    Time_Ieort.Stop();
    Time_Ieort = {};
}

Routine WorldTimeManager::Tick() {
    while (true) {
        co_await Seconds(1);
        Market().WorldTiem += 1;
        // The count outlasts a stop: 3 ticks before it and 2 after it make a save.
        if (++Save_Time < kTicksPerSave) continue;
        Log::Info("每过5S自动本地存档,防止挂机时关掉程序未到达存档点");
        Saves().Save_locality_Data();
        Save_Time = 0;
    }
}
