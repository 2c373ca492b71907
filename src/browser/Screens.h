// The ways into the screens of topics and lessons; each replaces the menu screen on show.
#pragma once

#include "common/Context.h"

namespace varuno::browser {

// The topics.
void allTheLessons(const Context& context);
// The topic chooser that leads to all revision dates.
void viewAllDates(const Context& context);
// The lessons due on the date typed into newDay3, newMonth3 and newYear3.
void allTheLessons2(const Context& context);

}  // namespace varuno::browser
