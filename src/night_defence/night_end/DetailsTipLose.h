#pragma once

#include "core/dialogs/NoticeWindow.h"

class StaffDetails;
struct YuanGongInfo;

// One member's details on the defeat screen.
class DetailsTipLose : public NoticeWindow {
public:
    void Init(const YuanGongInfo& info);

    void Bind(Binder& binder) override;

private:
    Handle<StaffDetails> Details;
};
