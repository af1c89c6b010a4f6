#pragma once

#include "engine/scene/Component.h"

// Ticks the world clock once a game second, and saves on every fifth tick. While the clock stands, at nightfall or
// under a window that holds the pause, what the player changes is still stored within five seconds of real time.
class WorldTimeManager : public Component {
public:
    static inline Handle<WorldTimeManager> Instance;

    // Before anything wakes, because a day that was saved at its last second stops the clock as it opens.
    void Bind(Binder&) override { Instance = this; }
    void Start() override;
    // After the routines, so that a tick's own save comes first.
    void LateUpdate() override;

    // Harmless while the clock is running.
    void Start_Time_Date();
    void Stop_Time_Date();

private:
    Routine Tick();

    RoutineHandle Time_Ieort;
    int Save_Time = 0;  // ticks since the last autosave
};
