#pragma once

#include "core/save/MarKetInfo.h"

// Makes a record that was read from outside safe to play: fills in what is missing wherever that loses nothing, and
// throws DataError for what cannot be right, such as a level or an id that no table has.
void Complete(MarKetInfo& market);
void Complete(JianZhaoBattleInfo& buildings);
