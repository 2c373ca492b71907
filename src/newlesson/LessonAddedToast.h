// The note that a lesson has been added.
#pragma once

#include "common/Context.h"

namespace varuno::newlesson {

// It stays in place while the pages move, fades, and removes itself, unless its owner goes first.
void lessonAddedToast(Object& owner, const Context& context);

}  // namespace varuno::newlesson
