// The veils that explain a daily page the first time. Each draws nothing once it has been dismissed.
#pragma once

#include "common/Context.h"

namespace varuno::daily {

// Its words go into `words`, a group that the page lays in front of the veil and of whatever it puts on the
// veil; they leave with it.
void showTickHint(Group& page, const Context& context, Group& words);
void showTimetableHint(Group& page, const Context& context);
void showEditorHint(Group& page, const Context& context);

}  // namespace varuno::daily
