// The inline editor of a lesson's J0. Its OK applies the date, or refuses it, and closes it.
#pragma once

#include "common/DateFields.h"
#include "common/InlineEditor.h"

namespace varuno::browser {

class J0Editor : public InlineEditor {
public:
    // It has removed itself when `onClosed` is called.
    J0Editor(Group& parent, const Context& context, LessonPlace place, Action onClosed);

private:
    void okJ0ButtonFunction();
    void applyTypedDate();

    LessonPlace place_;
    Action onClosed_;
    DateFields& fields_;
};

}  // namespace varuno::browser
