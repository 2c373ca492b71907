// The third home page: the form that records a lesson.
#pragma once

#include "common/View.h"

namespace varuno::newlesson {

class NewLessonPage : public View {
public:
    // Starts the form afresh, without its native fields.
    NewLessonPage(Group& newLessonGroup, const Context& context, Action onHintsDismissed);

    // Gives the page its fields, or its first-use hints, unless it has them already.
    void forTimer();
    // Something covers the page: it has no fields until the next forTimer(). What was typed is kept.
    void removeFields();

    // After a change of language.
    void relabel();
};

}  // namespace varuno::newlesson
