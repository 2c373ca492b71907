// Asks for a first lesson, with an arrow that blinks at the new-lesson tab.
#pragma once

#include "common/View.h"

namespace varuno::daily {

class FirstLessonHint : public View {
public:
    FirstLessonHint(Group& page, const Context& context);

    // The arrow stays in view.
    void freeze();

private:
    void writeText();
    void drawArrow();
    void blink();

    Handle<Object> arrowToShowTuto_;
};

}  // namespace varuno::daily
