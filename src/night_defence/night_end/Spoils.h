#pragma once

#include "staff/expeditions/DropManager.h"

// The goods that a night brings, whether offered for fighting early or dropped by its monsters.

// Replaces the rows under `parent`.
void ListSpoils(const Haul& spoils, Node& parent);
// Credits the item, and the day's prestige for finding it.
void TakeSpoil(int itemId, int count);
