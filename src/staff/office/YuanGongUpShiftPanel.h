#pragma once

#include <vector>

#include "core/dialogs/NoticeWindow.h"
#include "core/save/Records.h"

// The office's choice among the first three careers that a member can be promoted to.
class YuanGongUpShiftPanel : public NoticeWindow {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    // Opens it.
    void Init(const YuanGongInfo& ShowYuanGongInfo);

private:
    void ChooseCareer(size_t index);

    std::vector<Handle<Button>> Choices;
    std::vector<const StaffCareerData*> ShiftCareer;
};
