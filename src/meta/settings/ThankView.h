#pragma once

#include "core/dialogs/NoticeWindow.h"

// The title screen's credits.
class ThankView : public NoticeWindow {};
