// Changing and deleting a lesson; its entries in both day lists follow.
#pragma once

#include <cstddef>
#include <string_view>

#include "store/MyData.h"
#include "store/Names.h"

namespace varuno {

// Save lessonFiles after any of these.

NameOutcome renameLesson(MyData& myData, LessonPlace place, std::string_view typedName);

enum class J0Outcome {
    Unchanged,  // an empty part, or the same values however they are spelt
    WrongDate,
    Changed,
};

// Stores the parts as they are given, then makes the lesson's dates and entries anew.
J0Outcome changeJ0(MyData& myData, LessonPlace place, const NumberOrText& day, const NumberOrText& month,
                   const NumberOrText& year);

// Makes the lesson's dates and entries anew, also when it already had that list.
void changeList(MyData& myData, LessonPlace place, std::size_t listNumber);

enum class MoveOutcome {
    Unchanged,  // an empty or blank name, or that of its own topic
    Moved,
    MovedToNewTopic,  // which is the last one and has no colour yet
};

struct MovedLesson {
    MoveOutcome outcome = MoveOutcome::Unchanged;
    LessonPlace place;  // where the lesson stands now
};

// Moves the lesson to the end of the topic of that name. A topic left empty is removed.
MovedLesson moveLesson(MyData& myData, LessonPlace place, std::string_view typedTopicName);

enum class DeleteOutcome { TopicKept, TopicRemoved };

// A topic goes with its last lesson.
DeleteOutcome deleteLesson(MyData& myData, LessonPlace place);

}  // namespace varuno
