// Builds records for tests and describes them in a line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/Calendar.h"
#include "store/LessonForm.h"
#include "store/MyData.h"
#include "store/Rollover.h"
#include "store/disk/Defaults.h"

namespace varuno {

// The default store, after its first rollover. List "1" has the Js 2, 4, 7... and list "2" 3, 10, 30...
inline MyData newStoreOn(DateParts today) {
    MyData myData = defaultMyData(1080, 1920);
    rollOver(myData, today);
    return myData;
}

// Adds a lesson the way the form does.
inline AddedLesson learn(MyData& myData, std::string_view topic, std::string_view lesson, DateParts j0,
                         std::size_t listNumber = 0) {
    myData.work.newTopic = topic;
    myData.work.newLesson = lesson;
    myData.work.newDay = j0.day;
    myData.work.newMonth = j0.month;
    myData.work.newYear = j0.year;
    selectList(myData, listNumber);
    const AddedLesson added = addLesson(myData);
    clearLessonForm(myData.work);
    selectList(myData, 0);
    return added;
}

// "Heart#3>1+2x": entry number 3, the repeat candidate of today's number 1, repeated twice, ticked.
inline std::string outline(const DayLessonRecord& entry) {
    std::string text = entry.name + "#" + std::to_string(entry.number);
    if (entry.numero) text.append(">").append(std::to_string(*entry.numero));
    if (entry.numberOfTimesRepeated) text.append("+").append(std::to_string(*entry.numberOfTimesRepeated));
    return entry.ticked.isTrue() ? text + "x" : text;
}

inline std::string outline(const LessonRecord& lesson) {
    return lesson.name;
}

// "Anatomy(Heart Lungs) Law(Torts)", for topics and day topics alike.
template <typename Topic>
std::string outline(const std::vector<Topic>& topics) {
    std::string text;
    for (const Topic& topic : topics) {
        text += (text.empty() ? "" : " ") + topic.name + "(";
        for (const auto& lesson : topic.lessons) text += (text.ends_with('(') ? "" : " ") + outline(lesson);
        text += ")";
    }
    return text;
}

// Today's list, " | ", tomorrow's list.
inline std::string dayLists(const MyData& myData) {
    return outline(myData.workForToday.topic) + " | " + outline(myData.workForTomorrow.topic);
}

}  // namespace varuno
