// The modal panel in which the user chooses a topic's colour.
#pragma once

#include "common/View.h"

namespace varuno::newlesson {

class ColourPicker : public View {
public:
    // Once it has closed it removes itself and calls the listener.
    ColourPicker(Group& parent, const Context& context, PickerButtons buttons, ColourListener listener);
};

}  // namespace varuno::newlesson
