// The veils that explain a daily page the first time. Each draws nothing once it has been dismissed.
#pragma once

#include "common/Context.h"

namespace varuno::daily {

void showTickHint(Group& page, const Context& context);
void showTimetableHint(Group& page, const Context& context);
void showEditorHint(Group& page, const Context& context);

}  // namespace varuno::daily
