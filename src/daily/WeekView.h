// The menu screen that shows the lessons of the next seven days.
#pragma once

#include "common/Context.h"

namespace varuno::daily {

// Draws the two day lists as they stand, so the caller rolls them forward first.
void workOfTheWeek(const Context& context);

}  // namespace varuno::daily
