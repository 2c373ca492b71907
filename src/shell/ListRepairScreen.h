// Asks for a list of Js for each lesson of older data that has lost its own, then recomputes every lesson.
#pragma once

#include "common/Context.h"

namespace varuno::shell {

// Calls `onDone` once all is saved: at once when no lesson needs a list.
void repairLists(Group& parent, const Context& context, Action onDone);

}  // namespace varuno::shell
