// The note that a lesson has been added.
#pragma once

#include "common/Context.h"

namespace varuno::newlesson {

// Above the home pages and beneath the side menu; it stays in place while the pages move, fades, and removes
// itself.
void lessonAddedToast(const Context& context);

}  // namespace varuno::newlesson
