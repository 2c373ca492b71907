// The ways into the screens of topics and lessons; each replaces the menu screen on show.
#pragma once

#include <cstddef>

#include "common/Context.h"

namespace varuno::browser {

// These three lead to changes, so they run the date guard; they are drawn whatever it finds.

// The topics.
void allTheLessons(const Context& context);
// The lessons of one topic.
void allTheLessonsToModify(const Context& context, std::size_t topicNumber);
void modifyLesson(const Context& context, LessonPlace place);

// These only show the store.

// The topic chooser that leads to all revision dates.
void viewAllDates(const Context& context);
void showDates(const Context& context, std::size_t topicNumber);
// The lessons due on the date typed into newDay3, newMonth3 and newYear3.
void allTheLessons2(const Context& context);

}  // namespace varuno::browser
