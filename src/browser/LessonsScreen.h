// The lessons of one topic; a touch on a name offers to modify or delete that lesson.
#pragma once

#include <cstddef>

#include "common/View.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"

namespace varuno::browser {

class LessonsScreen : public View {
public:
    LessonsScreen(Group& parent, const Context& context, std::size_t topicNumber);

private:
    void drawRow(Group& row, LessonPlace place);
    void onLessonTouch(const Touch& touch, const Text& name, LessonPlace place);
    void deleteButtonFunction(LessonPlace place);
    void deleteLessonFunction(LessonPlace place);

    ScrollView& list_;
    Handle<Group> modifyDeletePair_;
};

}  // namespace varuno::browser
