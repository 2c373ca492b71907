#include "newlesson/ColourPicker.h"

namespace varuno::newlesson {

ColourPicker::ColourPicker(Group& parent, const Context& context, PickerButtons, ColourListener)
    : View(parent, context) {}

}  // namespace varuno::newlesson
