#include "browser/Screens.h"

namespace varuno::browser {
void allTheLessons(const Context& context) {
    context.shell.openMenuScreen();
}
void viewAllDates(const Context& context) {
    context.shell.openMenuScreen();
}
void allTheLessons2(const Context& context) {
    context.shell.openMenuScreen();
}
}  // namespace varuno::browser
