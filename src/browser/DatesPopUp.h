// The pop-up with a lesson's J0 and revision dates in a table of one row.
#pragma once

#include "common/Context.h"

namespace varuno::browser {

// Draws into a group of its own, which its OK removes.
void datesPopUp(Group& popUp, const Context& context, LessonPlace place);

}  // namespace varuno::browser
