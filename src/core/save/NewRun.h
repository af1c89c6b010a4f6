#pragma once

#include "core/save/Records.h"

// Replaces the records with those of the next run, and stores them in one transaction. The run keeps a share of the
// coins and materials, the district, the day's ad allowance, the achievements, the gift-code recruits and `carried`.
void StartNewRun(const StaffList& carried);
