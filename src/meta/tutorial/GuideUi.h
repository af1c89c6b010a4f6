#pragma once

#include "engine/scene/Component.h"

// The parent of the tutorial's pages. Showing it opens the first unfinished chapter.
class GuideUi : public Component {
public:
    static inline Handle<GuideUi> Instance;

    // Lets the night run for a while, and then asks for the next defender that the grid lacks.
    void Star_Next(int NextID, float WaitTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDelayed(int NextID);
};
