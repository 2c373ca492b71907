// Makes the store whole again after a load, whatever file was missing, damaged or put back by hand.
#pragma once

#include "platform/DateParts.h"
#include "store/MyData.h"
#include "store/disk/Files.h"

namespace varuno {

// `lost` are the files that hold their defaults. Afterwards every entry has its lesson, and every lesson due
// on either day its entry; after a lost day list every entry of today also has its repeat candidate. Gives
// the files to save, none when nothing changed. No counter is left below a number in use; that alone needs
// no save.
Files restoreConsistency(MyData& myData, Files lost, DateParts today);

}  // namespace varuno
