// The three small windows that open over the side menu; each is left only by its OK.
#pragma once

#include "common/Context.h"

namespace varuno::shell {

// A choice applies at once, and `onSwitched` relabels what is on screen; OK saves.
void languageWindow(Group& parent, const Context& context, Action onSwitched, Action onClosed);

// The choice takes effect at the next start.
void homeWindow(Group& parent, const Context& context, Action onClosed);

// Calls `onSearch` when all three fields were edited, which leaves the date in newDay3, newMonth3 and
// newYear3, and `onClosed` otherwise.
void searchWindow(Group& parent, const Context& context, Action onSearch, Action onClosed);

}  // namespace varuno::shell
