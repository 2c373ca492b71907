/*
 * Repairs the loaded store in steps that depend on their order. Counters are raised before any
 * step adds an entry, and entries without a lesson go before one day list is rebuilt from the
 * other, so that they are not copied across. Whatever is still missing is then added from the
 * lessons themselves, and colours come last. With both day lists lost, the rebuilding steps find
 * nothing to copy and the lessons alone supply the entries.
 */
#include "store/Consistency.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "store/DayColours.h"
#include "store/DayListEditor.h"
#include "store/Reconciler.h"

namespace varuno {
namespace {

// Lifts each counter to the highest number in use and never lowers it: with entries 4 and 9, a
// counter of 0 becomes 9 and one of 12 stays. The lesson total also heeds the lesson numbers that
// entries name, even those of entries about to be removed.
void raiseCounters(MyData& myData) {
    const auto raise = [](SerialNumber& counter, SerialNumber used) { counter = std::max(counter, used); };
    SerialNumber& total = myData.work.totalNumberOfLessons;
    forEachLesson(myData.work,
                  [&](const TopicRecord&, const LessonRecord& lesson) { raise(total, lesson.lessonNumber); });
    for (DayWorkRecord* list : {&myData.workForToday, &myData.workForTomorrow}) {
        forEachEntry(*list, [&](const DayLessonRecord& entry) {
            raise(list->numberOfLessonsToRevise, entry.number);
            raise(total, entry.lessonNumber);
        });
    }
}

std::size_t numberOfEntries(const MyData& myData) {
    std::size_t entries = 0;
    for (const DayWorkRecord* list : {&myData.workForToday, &myData.workForTomorrow}) {
        for (const DayTopicRecord& topic : list->topic) entries += topic.lessons.size();
    }
    return entries;
}

// Each of the steps below gives whether it changed anything.

bool removeEntriesWithoutLesson(MyData& myData) {
    std::unordered_set<SerialNumber> lessons;
    forEachLesson(myData.work, [&](const TopicRecord&, const LessonRecord& lesson) {
        lessons.insert(lesson.lessonNumber);
    });
    const std::size_t entries = numberOfEntries(myData);
    for (DayWorkRecord* list : {&myData.workForToday, &myData.workForTomorrow}) {
        removeEntries(*list,
                      [&](const DayLessonRecord& entry) { return !lessons.contains(entry.lessonNumber); });
    }
    // This step only removes, so comparing the totals is enough to notice a change.
    return numberOfEntries(myData) != entries;
}

// Lessons without a stored day are not scheduled yet: their lists are taken as today's. Their repeats are
// kept, but what is due tomorrow is worked out again.
bool giveAStoredDay(MyData& myData, DateParts today) {
    if (myData.date2.date || myData.work.topic.empty()) return false;
    myData.date2.date = today;
    // An absent flag is not true either, so entries without the flag go as well.
    removeEntries(myData.workForTomorrow,
                  [](const DayLessonRecord& entry) { return !entry.wasSimplyRepeatedFromWFT.isTrue(); });
    return true;
}

// The repeat candidates remember all of today's entries but their time slots.
void restoreTodayFromCandidates(MyData& myData) {
    DayListEditor today(myData.workForToday);
    for (DayTopicRecord& topic : myData.workForTomorrow.topic) {
        for (DayLessonRecord& candidate : topic.lessons) {
            if (!candidate.wasSimplyRepeatedFromWFT.isTrue()) continue;
            DayLessonRecord entry = repeatCandidateOf(candidate);
            entry.ticked = candidate.ticked.isTrue();
            // The copy took the candidate's own number as its numero, which means nothing in
            // today's list.
            entry.numero.reset();
            // A carried entry was once a candidate and keeps the mark; a due entry must lose it.
            entry.wasSimplyRepeatedFromWFT = entry.wasRepeated;
            // The entry gets a new number, so the candidate must be pointed at it, or a later tick
            // would not reach the candidate. If today's counter stands at 0, a candidate that
            // named 7 now names 1.
            candidate.numero = today.add(topic.name, std::move(entry)).number;
        }
    }
}

void restoreCandidatesFromToday(MyData& myData) {
    DayListEditor tomorrow(myData.workForTomorrow);
    for (const DayTopicRecord& topic : myData.workForToday.topic) {
        for (const DayLessonRecord& entry : topic.lessons) {
            DayLessonRecord candidate = repeatCandidateOf(entry);
            // repeatCandidateOf leaves the tick out, but a candidate must mirror the tick of the
            // entry it names.
            candidate.ticked = entry.ticked;
            tomorrow.add(topic.name, std::move(candidate));
        }
    }
}

bool addMissingEntries(MyData& myData) {
    const std::size_t entries = numberOfEntries(myData);
    {
        Reconciler reconciler(myData);
        forEachLesson(myData.work, [&](const TopicRecord& topic, const LessonRecord& lesson) {
            reconciler.addMissingEntries(topic, lesson);
        });
    }
    return numberOfEntries(myData) != entries;
}

}  // namespace

// Runs at every start, also when every file loaded: one put back by hand must find its entries again.
Files restoreConsistency(MyData& myData, Files lost, DateParts today) {
    raiseCounters(myData);
    bool changed = lost.overlaps(lessonFiles | File::date2);
    // Unlike ||, this operator still calls the step when something has already changed.
    changed |= removeEntriesWithoutLesson(myData);
    changed |= giveAStoredDay(myData, today);
    if (lost.contains(File::workForToday)) restoreTodayFromCandidates(myData);
    if (lost.contains(File::workForTomorrow)) restoreCandidatesFromToday(myData);
    changed |= addMissingEntries(myData);
    if (!changed) return {};
    // Restored entries arrive without a colour, so this has to follow the last addition.
    refreshDayColours(myData);
    return rolloverFiles;
}

}  // namespace varuno
