// The dark veils that hold the user back while the app works, or until it is restarted.
#pragma once

#include <initializer_list>

#include "common/Context.h"

namespace varuno {

// Time enough for an overlay to be painted before the work that it announces holds up the screen.
inline constexpr Milliseconds busyDelay = 150ms;
inline constexpr Milliseconds loadingDelay = 10ms;

Group& updatingDataOverlay(Group& parent, const Context& context);
Group& loadingOverlay(Group& parent, const Context& context);
// The hourglass and the title, without the lines that ask for patience.
Group& shortLoadingOverlay(Group& parent, const Context& context);

// White lines in the middle of the veil.
void restartNotice(Group& parent, const Context& context, std::initializer_list<Phrase> lines);

}  // namespace varuno
