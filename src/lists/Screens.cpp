#include "lists/Screens.h"

namespace varuno::lists {
void settings2(const Context& context) {
    context.shell.openMenuScreen();
}
void newListOfJs(const Context& context) {
    context.shell.openMenuScreen();
}
}  // namespace varuno::lists
