// Makes the store whole again after a load that found a file missing or damaged.
#pragma once

#include "platform/DateParts.h"
#include "store/Files.h"
#include "store/MyData.h"

namespace varuno {

// `lost` are the files that hold their defaults. Afterwards every entry has its lesson, every entry of today
// its repeat candidate, and every lesson due on either day its entry. Gives the files to save.
// Whatever was lost, no counter is left below a number in use; that alone needs no save.
Files restoreConsistency(MyData& myData, Files lost, DateParts today);

}  // namespace varuno
