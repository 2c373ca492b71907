#include "store/Rollover.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/Calendar.h"
#include "store/DayColours.h"
#include "store/DayListEditor.h"
#include "store/DueLessons.h"

namespace varuno {
namespace {

// One day's step would put the lessons due that day in front, and repeat all the rest behind them, topic by
// topic. After any number of days, today's list therefore holds what fell due from the latest day back to
// the earliest, and last what was already waiting. It is built that way at once, however long the absence.

struct Revision {
    const LessonRecord* lesson;
    int daysAgo;
};

struct TopicRevisions {
    const TopicRecord* topic;
    std::vector<Revision> revisions;
};

// The revisions of the last `days` days up to today: the latest day first, each in the order of the store.
std::vector<Revision> recentRevisions(const TopicRecord& topic, DateParts today, int days) {
    std::vector<Revision> revisions;
    for (const LessonRecord& lesson : topic.lessons) {
        for (const std::string& text : lesson.dates) {
            const auto date = parseDateString(text);
            const int daysAgo = date ? daysBetween(*date, today) : -1;
            if (daysAgo >= 0 && daysAgo < days) revisions.push_back({&lesson, daysAgo});
        }
    }
    std::ranges::stable_sort(revisions, {}, &Revision::daysAgo);
    return revisions;
}

// The topics that have any, in the order of their latest one.
std::vector<TopicRevisions> recentRevisions(const WorkRecord& work, DateParts today, int days) {
    std::vector<TopicRevisions> topics;
    for (const TopicRecord& topic : work.topic) {
        std::vector<Revision> revisions = recentRevisions(topic, today, days);
        if (!revisions.empty()) topics.push_back({&topic, std::move(revisions)});
    }
    std::ranges::stable_sort(topics, {},
                             [](const TopicRevisions& one) { return one.revisions.front().daysAgo; });
    return topics;
}

void countRepeats(DayLessonRecord& entry, int days) {
    entry.wasRepeated = true;
    entry.numberOfTimesRepeated =
        std::min(entry.numberOfTimesRepeated.value_or(0) + days, largestSerialNumber);
}

// What an entry has become after being left unticked for some days.
DayLessonRecord carried(const DayLessonRecord& entry, int days) {
    if (days == 0) return entry;
    DayLessonRecord repeat = repeatCandidateOf(entry);
    countRepeats(repeat, days);
    return repeat;
}

// Tomorrow's entries as they stand once that day has come.
std::vector<DayTopicRecord> updatePlanning(const DayWorkRecord& workForTomorrow) {
    DayWorkRecord survivors{.topic = untickedTopics(workForTomorrow)};
    forEachEntry(survivors, [](DayLessonRecord& entry) {
        if (entry.wasSimplyRepeatedFromWFT.isTrue()) countRepeats(entry, 1);
    });
    return std::move(survivors.topic);
}

std::vector<DayTopicRecord> afterMoreDays(const std::vector<DayTopicRecord>& waiting, const WorkRecord& work,
                                          DateParts today, int days) {
    DayWorkRecord list;
    {
        DayListEditor editor(list);
        for (const auto& [topic, revisions] : recentRevisions(work, today, days)) {
            for (const auto& [lesson, daysAgo] : revisions) {
                editor.add(topic->name,
                           carried({.name = lesson->name, .lessonNumber = lesson->lessonNumber}, daysAgo));
            }
        }
        for (const DayTopicRecord& topic : waiting) {
            for (const DayLessonRecord& entry : topic.lessons) editor.add(topic.name, carried(entry, days));
        }
    }
    return std::move(list.topic);
}

void startToday(DayWorkRecord& workForToday, std::vector<DayTopicRecord> topics) {
    workForToday.topic = std::move(topics);
    workForToday.numberOfLessonsToRevise = 0;
    forEachEntry(workForToday, [&](DayLessonRecord& entry) {
        entry.number = ++workForToday.numberOfLessonsToRevise;
        entry.numero.reset();
        entry.wasChecked = true;
        entry.ticked = false;
    });
}

void startTomorrow(MyData& myData, DateParts tomorrow) {
    myData.workForTomorrow.topic.clear();
    myData.workForTomorrow.numberOfLessonsToRevise = 0;
    DayListEditor editor(myData.workForTomorrow);
    const auto add = [&](const DayTopicRecord& topic, DayLessonRecord entry) {
        entry.ticked = false;
        editor.add(topic.name, std::move(entry));
    };
    for (const DayTopicRecord& topic : lessonsDueOn(myData.work, tomorrow)) {
        for (const DayLessonRecord& entry : topic.lessons) add(topic, entry);
    }
    for (const DayTopicRecord& topic : myData.workForToday.topic) {
        for (const DayLessonRecord& entry : topic.lessons) add(topic, repeatCandidateOf(entry));
    }
}

void stepForward(MyData& myData, DateParts today, int days) {
    std::vector<DayTopicRecord> topics = updatePlanning(myData.workForTomorrow);
    if (days > 1) topics = afterMoreDays(topics, myData.work, today, days - 1);
    startToday(myData.workForToday, std::move(topics));
    startTomorrow(myData, nextDay(today));
    refreshDayColours(myData);
}

}  // namespace

StoredDayIs compareStoredDay(const StoredDayRecord& date2, DateParts today) {
    if (!date2.date || *date2.date < today) return StoredDayIs::Earlier;
    return *date2.date == today ? StoredDayIs::Today : StoredDayIs::Later;
}

void rollOver(MyData& myData, DateParts today) {
    if (compareStoredDay(myData.date2, today) != StoredDayIs::Earlier) return;
    if (myData.date2.date) {
        stepForward(myData, today, daysBetween(*myData.date2.date, today));
    } else if (myData.workForTomorrow.topic.empty()) {
        myData.workForTomorrow.numberOfLessonsToRevise = 0;
    }
    myData.date2.date = today;
}

void acceptProperDate(MyData& myData, DateParts today) {
    // From two days back with nothing waiting, the rollover finds what is due today and nothing older.
    myData.workForTomorrow.topic.clear();
    myData.date2.date = addDays(today, -2);
    rollOver(myData, today);
}

}  // namespace varuno
