// Adds and removes many entries of a day list without searching it each time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/DayWorkRecord.h"

namespace varuno {

using EntryKind = bool (*)(const DayLessonRecord&);

// Removed entries leave the list when the editor is destroyed; until then, change the list only through it.
class DayListEditor {
public:
    // `repeats`, for today's list, is tomorrow's: its repeat candidates name today's entries by number.
    explicit DayListEditor(DayWorkRecord& list, const DayWorkRecord* repeats = nullptr);
    DayListEditor(const DayListEditor&) = delete;
    DayListEditor& operator=(const DayListEditor&) = delete;
    ~DayListEditor();

    // Appends the entry to the day topic of that name, or to a new one at the end, under the list's next
    // number; at the end of the count, under the smallest number that nothing refers to: no entry bears it
    // and no repeat candidate names it. The reference holds until the next addition.
    const DayLessonRecord& add(const std::string& topicName, DayLessonRecord entry);

    bool holds(SerialNumber lessonNumber, EntryKind kind);

    // A day topic goes with its last entry, so a later addition starts it again at the end.
    void remove(SerialNumber lessonNumber, EntryKind kind);

private:
    struct Position {
        std::size_t topic;
        std::size_t entry;
    };

    // The positions of the lesson's entries; what remove() takes out of them leaves the index too.
    std::vector<Position>& entriesOf(SerialNumber lessonNumber);
    SerialNumber nextNumber();
    void indexEntries();
    template <typename Visit>
    void forEachPosition(Visit visit) const;
    std::size_t topicNamed(const std::string& name);
    DayLessonRecord& at(Position position) const {
        return list_.topic[position.topic].lessons[position.entry];
    }

    DayWorkRecord& list_;
    const DayWorkRecord* repeats_;
    std::unordered_map<std::string, std::size_t> topicsByName_;
    std::optional<std::unordered_map<SerialNumber, std::vector<Position>>> entriesByLesson_;
    std::vector<std::size_t> entriesLeft_;                          // by day topic
    std::optional<std::unordered_set<SerialNumber>> numbersInUse_;  // once the count has ended
    int questions_ = 0;
    bool mustTidy_ = false;          // an entry was removed, or a day topic was empty
    std::vector<Position> scanned_;  // the answer given without an index
};

// Tomorrow's entry that brings one of today back, not yet numbered.
DayLessonRecord repeatCandidateOf(const DayLessonRecord& entry);

}  // namespace varuno
