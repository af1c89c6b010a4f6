#pragma once

#include "core/save/Records.h"
#include "core/tables/Rows.h"

class Node;
class StaffManagement;

// The Type column of the guide table.
enum class GuideStepType {
    Story = 1,
    PickArcher,
    PickThrower,
    PickShieldGuard,
    PlaceOnSlot,
    MoraleFly,
    PointShelf,
    PickGoods,
    ConfirmListing,
    OpenTeam,
    AutoDeploy,
    DispatchGo,
    OpenStaff,
    PickStaff,
    LevelUp,
};

inline GuideStepType TypeOf(const GuideData& step) {
    return static_cast<GuideStepType>(step.Type);
}

inline bool IsNightStep(const GuideData& step) {
    return TypeOf(step) >= GuideStepType::PickArcher && TypeOf(step) <= GuideStepType::MoraleFly;
}

inline bool IsPickStep(const GuideData& step) {
    return TypeOf(step) >= GuideStepType::PickArcher && TypeOf(step) <= GuideStepType::PickShieldGuard;
}

// Game time between this page and the next.
inline float DelaySeconds(const GuideData& step) {
    return static_cast<float>(step.Delay) / 1000;
}

// Real time before the page can be pressed.
inline float ClickDelaySeconds(const GuideData& step) {
    return static_cast<float>(step.ClickDelay) / 100;
}

// The kind of defender that a pick step asks for.
EM_AtkType KindToPick(const GuideData& step);

StaffManagement& StaffWindow();

// The control that the step is about; null when the game, as it stands, has none to show.
Node* TargetOf(const GuideData& step);
