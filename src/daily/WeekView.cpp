#include "daily/WeekView.h"

namespace varuno::daily {
void workOfTheWeek(const Context& context) {
    context.shell.openMenuScreen();
}
}  // namespace varuno::daily
