// The revision list of one day: what "workForToday.json" and "workForTomorrow.json" hold.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/TimeSlot.h"
#include "store/WorkRecord.h"

namespace varuno {

enum class Day { Today, Tomorrow };

// An entry is of one of three kinds:
// - a due entry stands for a lesson one of whose dates is the list's day;
// - a repeat candidate, in tomorrow's list, brings an entry of today back unless that one is ticked;
// - a carried entry was left unticked on an earlier day. Its repeat candidate counts as carried too.
struct DayLessonRecord {
    std::string name{};             // the lesson's
    SerialNumber lessonNumber = 0;  // the lesson's
    SerialNumber number = 0;        // identifies the entry within its list
    Flag ticked{};

    std::optional<SerialNumber> numero{};  // of a repeat candidate: the number of today's entry
    Flag wasSimplyRepeatedFromWFT{};       // is, or once was, a repeat candidate
    Flag wasRepeated{};                    // is carried
    std::optional<SerialNumber> numberOfTimesRepeated{};
    Flag wasChecked{};                       // came in with a rollover; never read
    std::optional<ColourFractions> color{};  // draw with entryColour(), which is never absent

    TimeSlot slot{};  // meaningful only when hasSlot()

    // Noted by the planning page when it is built.
    std::optional<double> todayPlanningY{};
    std::optional<SerialNumber> numberOfMinutes{};
    std::optional<SerialNumber> division{};
    std::optional<SerialNumber> place{};
    Flag placed{};

    UnknownMembers unknown{};

    bool hasSlot() const { return !slot.hour.isAbsent(); }

    bool operator==(const DayLessonRecord&) const = default;
};

struct DayTopicRecord {
    std::string name{};  // the topic's
    std::vector<DayLessonRecord> lessons{};
    StoredColour colour{};  // the topic's, copied by syncTopicColours()
    UnknownMembers unknown{};

    bool operator==(const DayTopicRecord&) const = default;
};

struct DayWorkRecord {
    std::vector<DayTopicRecord> topic{};
    // The last number given to an entry. Removing entries does not lower it.
    SerialNumber numberOfLessonsToRevise = 0;
    UnknownMembers unknown{};

    // Null when no entry has that number.
    DayLessonRecord* findEntry(SerialNumber number);
    const DayLessonRecord* findEntry(SerialNumber number) const;

    bool operator==(const DayWorkRecord&) const = default;
};

// Calls visit(entry) for every entry of a list, in order.
template <typename List, typename Visit>
void forEachEntry(List& list, Visit visit) {
    for (auto& topic : list.topic) {
        for (auto& entry : topic.lessons) visit(entry);
    }
}

// Removes the entries that match, and the day topics left without any.
template <typename Matches>
void removeEntries(DayWorkRecord& list, Matches matches) {
    for (DayTopicRecord& topic : list.topic) std::erase_if(topic.lessons, matches);
    std::erase_if(list.topic, [](const DayTopicRecord& topic) { return topic.lessons.empty(); });
}

}  // namespace varuno
