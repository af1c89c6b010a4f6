#pragma once

#include <string>

#include "staff/expeditions/DropManager.h"

// The goods that a night brings, whether offered for fighting early or dropped by its monsters.

// Replaces the rows under `parent`.
void ListSpoils(const Haul& spoils, Node& parent);
// Credits the item, and the day's prestige for finding it.
void TakeSpoil(int itemId, int count);
// "name*count." in the colour of the item's grade, for the tip log.
std::string DescribeSpoil(int itemId, int count);
