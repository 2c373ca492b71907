// The ways into the screens of the lists of Js; each replaces the menu screen on show.
#pragma once

#include <cstddef>

#include "common/Context.h"

namespace varuno::lists {

// The overview of all lists.
void settings2(const Context& context);
// The editor of one list.
void modifyJsInSettings(const Context& context, std::size_t listNumber);
// The form for a new list.
void newListOfJs(const Context& context);

}  // namespace varuno::lists
