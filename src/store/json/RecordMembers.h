// The JSON members of each record, listed once for both reading and writing.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#include "store/MyData.h"
#include "store/disk/Files.h"

namespace varuno {

// `table` reads or writes one JSON object. A record without one of its required members has the wrong shape.
// A std::size_t is a position, counted from 1 in the files.

template <typename Given, typename Record>
concept MaybeConst = std::same_as<std::remove_const_t<Given>, Record>;

// The field `unknown` alone makes a type a record for JsonWriter. A new record needs that field,
// to carry members this code does not know, and a listMembers of its own.
template <typename Record>
concept HasMembers = requires(Record record) {
    record.unknown;
};

// Opens no object: the topics call it with their own table, so the three members stand beside the
// topic's name and lessons.
void listMembers(auto& table, MaybeConst<StoredColour> auto& colour) {
    table.member("rColor", colour.rColor);
    table.member("gColor", colour.gColor);
    table.member("bColor", colour.bColor);
}

void listMembers(auto& table, MaybeConst<LessonRecord> auto& lesson) {
    table.required("name", lesson.name);
    table.required("lessonNumber", lesson.lessonNumber);
    table.member("firstDay", lesson.firstDay);
    table.member("firstMonth", lesson.firstMonth);
    table.member("firstYear", lesson.firstYear);
    table.member("listName", lesson.listName);
    table.member("listNumber", lesson.listNumber);
    // Runs parallel to the days of the list that listName names: with J0 on 1 March and the Js 0,
    // 1 and 7, the dates are 1, 2 and 8 March. Changing the list or J0 means changing these too.
    table.member("dates", lesson.dates);
    table.member("isDoneToday", lesson.isDoneToday);
}

void listMembers(auto& table, MaybeConst<TopicRecord> auto& topic) {
    table.required("name", topic.name);
    table.required("lessons", topic.lessons);
    listMembers(table, topic.colour);
    table.member("aColor", topic.aColor);
}

void listMembers(auto& table, MaybeConst<WorkRecord> auto& work) {
    table.required("topic", work.topic);
    // Bounds the lesson numbers rather than just counting lessons: no lessonNumber may exceed it.
    table.member("totalNumberOfLessons", work.totalNumberOfLessons);
    table.member("firstTime", work.firstTime);
    table.member("showConditions", work.showConditions);
    table.member("mustCheckIfListAssociated", work.mustCheckIfListAssociated);
    table.member("showInModifyJ", work.showInModifyJ);
    table.member("tuto1WFT", work.tuto1WFT);
    table.member("tuto11WFT", work.tuto11WFT);
    table.member("tuto2WFT", work.tuto2WFT);
    table.member("tutoNL", work.tutoNL);
    table.member("tutoPlanning1", work.tutoPlanning1);
    table.member("firstTimeCreate", work.firstTimeCreate);
    table.member("firstTimeCreate2", work.firstTimeCreate2);
    table.member("selectedLanguage", work.selectedLanguage);
    table.member("languageForImages", work.languageForImages);
    // The index serves both as the FontSize and as the place in stored, so the enumerators must
    // run from 0 without a gap. Each size becomes a member of the work object itself.
    for (std::size_t i = 0; i < numberOfFontSizes; ++i) {
        table.member(nameOf(static_cast<FontSize>(i)), work.fontSizes.stored[i]);
    }
    // From here to newYear3 the members hold what is being typed. They are written along with the
    // rest, but breachInFiles empties them before it compares, so memory may run ahead of the
    // file.
    table.member("newTopic", work.newTopic);
    table.member("newLesson", work.newLesson);
    table.member("newDay", work.newDay);
    table.member("newMonth", work.newMonth);
    table.member("newYear", work.newYear);
    table.member("newTopic2", work.newTopic2);
    table.member("newLesson2", work.newLesson2);
    table.member("newDay3", work.newDay3);
    table.member("newMonth3", work.newMonth3);
    table.member("newYear3", work.newYear3);
    table.member("day", work.day);
    table.member("month", work.month);
    table.member("year", work.year);
}

void listMembers(auto& table, MaybeConst<DayLessonRecord> auto& entry) {
    table.required("name", entry.name);
    // Ties the entry to its lesson, whose name it repeats; renaming a lesson therefore has to
    // reach its entries too.
    table.required("lessonNumber", entry.lessonNumber);
    // Belongs to the entry, not to the lesson, and is unique within its day list.
    table.required("number", entry.number);
    table.member("ticked", entry.ticked);
    // In an entry of tomorrow marked wasSimplyRepeatedFromWFT, this leads to the entry of today
    // that it repeats. The two must agree on lessonNumber and on ticked.
    table.member("numero", entry.numero);
    table.member("wasSimplyRepeatedFromWFT", entry.wasSimplyRepeatedFromWFT);
    table.member("wasRepeated", entry.wasRepeated);
    table.member("numberOfTimesRepeated", entry.numberOfTimesRepeated);
    table.member("wasChecked", entry.wasChecked);
    table.member("color", entry.color);
    // The slot is spread over four members of the entry, and each can be absent by itself. Whoever
    // reads them has to ask isComplete before relying on the slot.
    table.member("hour", entry.slot.hour);
    table.member("minute", entry.slot.minute);
    table.member("hour1", entry.slot.hour1);
    table.member("minute1", entry.slot.minute1);
    // From here to placed, except for nothing in between, the members describe the planning page's
    // layout, which breachInFiles also leaves out of its comparison.
    table.member("todayPlanningY", entry.todayPlanningY);
    table.member("numberOfMinutes", entry.numberOfMinutes);
    table.member("division", entry.division);
    table.member("place", entry.place);
    table.member("placed", entry.placed);
}

void listMembers(auto& table, MaybeConst<DayTopicRecord> auto& dayTopic) {
    table.required("name", dayTopic.name);
    table.required("lessons", dayTopic.lessons);
    listMembers(table, dayTopic.colour);
}

void listMembers(auto& table, MaybeConst<DayWorkRecord> auto& dayList) {
    table.required("topic", dayList.topic);
    // No entry number in the list may exceed this, those of repeated lessons included.
    table.member("numberOfLessonsToRevise", dayList.numberOfLessonsToRevise);
}

void listMembers(auto& table, MaybeConst<ListOfJsRecord> auto& list) {
    table.required("name", list.name);
    table.member("days", list.days);
}

void listMembers(auto& table, MaybeConst<SelectedListRecord> auto& selectedList) {
    table.member("numero", selectedList.numero);
    table.member("name", selectedList.name);
    table.member("numero2", selectedList.numero2);
}

void listMembers(auto& table, MaybeConst<PositionOfButtonsRecord> auto& positions) {
    table.member("homePage", positions.homePage);
    table.member("homePageX", positions.homePageX);
}

// The stored day as its file spells it, three times over. Memory holds it once, so that it cannot disagree.
struct SpeltStoredDay {
    std::optional<std::string> date{};
    NumberOrText day{};
    NumberOrText month{};
    NumberOrText year{};
    // Worked out from date when writing: 31 December 2024 gives 1 January 2025 here.
    std::optional<std::string> dateForTomorrow{};
    // Makes this a record for HasMembers, and carries the unknown members of the stored day
    // through to the text.
    UnknownMembers unknown{};
};

void listMembers(auto& table, MaybeConst<SpeltStoredDay> auto& storedDay) {
    table.member("date", storedDay.date);
    table.member("day", storedDay.day);
    table.member("month", storedDay.month);
    table.member("year", storedDay.year);
    table.member("dateForTomorrow", storedDay.dateForTomorrow);
}

// Whatever is not WorkOfTheDay is spelt "Planning", so a further page would need a case of its own
// here.
constexpr const char* nameOf(StartPage page) {
    return page == StartPage::WorkOfTheDay ? "Work of the day" : "Planning";
}

// Calls visit with the member of myData that the file holds.
auto visitFile(MaybeConst<MyData> auto& myData, File file, auto visit) {
    // The return type is deduced, so visit must return the same type for each of the records. A
    // const MyData gives visit const records, which is how the writer gets them.
    switch (file) {
        case File::work: return visit(myData.work);
        case File::workForToday: return visit(myData.workForToday);
        case File::workForTomorrow: return visit(myData.workForTomorrow);
        case File::listOfJs: return visit(myData.listOfJs);
        case File::selectedList: return visit(myData.selectedList);
        case File::date2: return visit(myData.date2);
        // Leaves the switch for the return below it, so that the function ends in a return
        // whatever value file has.
        case File::positionOfButtons: break;
    }
    return visit(myData.positionOfButtons);
}

}  // namespace varuno
