// The first-use hints of the new-lesson page, which stand where its fields would be.
#pragma once

#include "common/HintVeil.h"

namespace varuno::newlesson {

HintVeil& newLessonTutorial(Group& page, const Context& context, Action onDismiss);

}  // namespace varuno::newlesson
