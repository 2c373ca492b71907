// The note that a lesson has been added.
#pragma once

#include "common/Context.h"

namespace varuno::newlesson {

// Drawn into the layer of the home pages, above them and beneath the tab bar, the side menu and its screens.
// It stays in place while the pages move, fades, and removes itself.
void lessonAddedToast(Group& pages, const Context& context);

}  // namespace varuno::newlesson
