/*
 * Hands a staff record by address to the details widget inside a notice window.
 */
#include "night_defence/night_end/DetailsTipLose.h"

#include "engine/layout/Binder.h"
#include "staff/card/StaffDetails.h"

void DetailsTipLose::Bind(Binder& binder) {
    NoticeWindow::Bind(binder);
    BIND(Details);
}

void DetailsTipLose::Init(const YuanGongInfo& info) {
    Details->Show(&info);
}
