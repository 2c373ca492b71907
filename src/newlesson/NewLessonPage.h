// The third home page: the form that records a lesson.
#pragma once

#include <cstddef>

#include "common/ListChooser.h"
#include "common/View.h"
#include "newlesson/LessonFields.h"
#include "store/LessonForm.h"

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

private:
    void offerForm();
    void resetLessonForm();
    void chooseList(std::size_t list);
    void dismissHints();
    void moreButtonFunction();

    void addLessonButtonFunction();
    void actOn(FormCheck check, Milliseconds closingDelay);
    void confirmDate(const Phrase& warning);
    void addLesson(Milliseconds closingDelay);
    void colourNewTopic(std::size_t topicNumber);
    void finishAdding();

    Action onHintsDismissed_;
    // Both empty on a page built while the rollover was pending.
    Handle<LessonFields> fields_;
    Handle<ListChooser> chooser_;
    // The hints, the topic picker or the blocker of an addition: the fields wait until it has gone.
    Handle<Object> interlude_;
    bool isCovered_ = true;
};

}  // namespace varuno::newlesson
