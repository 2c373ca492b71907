// Asks for a first lesson, with an arrow that blinks at the new-lesson tab.
#pragma once

#include "common/View.h"
#include "platform/Text.h"

namespace varuno::daily {

class FirstLessonHint : public View {
public:
    // The text goes into `textLayer`, which lies behind the page's other hints; the arrow, into the hint
    // itself, which the page adds in front of the tick hint's veil and behind its words.
    FirstLessonHint(Group& page, const Context& context, Group& textLayer);

    // The arrow stays in view.
    void freeze();
    // Takes the text away with the arrow.
    void end();

private:
    void writeText(Group& layer);
    void drawArrow();
    void blink();

    Handle<Text> addLessonTextTuto_;
    Handle<Object> arrowToShowTuto_;
};

}  // namespace varuno::daily
