// Brings the entries of both day lists into line with the dates of lessons.
#pragma once

#include <string>

#include "store/DayListEditor.h"
#include "store/MyData.h"

namespace varuno {

// Works against the stored day, not the device's: a rollover that is owed then carries the result forward.
// Without a stored day it does nothing. Carried entries are never touched. The lists are complete once the
// reconciler is destroyed.
class Reconciler {
public:
    explicit Reconciler(MyData& myData);

    // Removes the entries for the days on which the lesson is no longer due.
    void removeOutdatedEntries(const LessonRecord& lesson);

    void removeAllEntries(const LessonRecord& lesson);

    // `tomorrowTicked` is what a due entry of tomorrow starts with.
    void addMissingEntries(const TopicRecord& topic, const LessonRecord& lesson, Flag tomorrowTicked = false);

private:
    struct DueDays {
        bool today = false;
        bool tomorrow = false;
    };

    bool hasStoredDay() const { return !dateForToday_.empty(); }
    DueDays dueDaysOf(const LessonRecord& lesson) const;

    DayListEditor today_;
    DayListEditor tomorrow_;
    std::string dateForToday_;
    std::string dateForTomorrow_;
};

}  // namespace varuno
