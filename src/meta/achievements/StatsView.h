#pragma once

#include "core/dialogs/NoticeWindow.h"

// The title screen's records window. The game keeps no records, and its layout says so.
class StatsView : public NoticeWindow {};
