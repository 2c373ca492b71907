/*
 * Fills in the form for a new lesson, checks it, and adds the lesson to the store. The form's
 * fields live in the work record itself, so the check and addLesson read them from there, and they
 * stay until clearLessonForm removes them. The saved JSON is compared where the stored form of a
 * value matters, the records elsewhere.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "store/BusyStore.h"
#include "store/LessonForm.h"
#include "store/json/Json.h"

namespace varuno {
namespace {

using nlohmann::json;
using LessonForm = BusyStoreTest;

// The cases below fill these members by position, so their order counts. An empty optional is a
// field never filled in, and the date parts may be numbers or texts, as in the record.
struct Form {
    std::optional<std::string> topic;
    std::optional<std::string> lesson;
    NumberOrText day, month, year;
};

// All five fields are overwritten each time, including with absent values, so nothing of the
// previous case remains. Both ties must list the fields in the same order.
FormCheck fillAndCheck(WorkRecord& work, const Form& form) {
    std::tie(work.newTopic, work.newLesson, work.newDay, work.newMonth, work.newYear) =
        std::tie(form.topic, form.lesson, form.day, form.month, form.year);
    return checkLessonForm(work, today);
}

// Several cases have two faults to show which is reported first: a missing lesson before day 99,
// the impossible 31/4 before the taken name Heart, and another month before that name too. Only
// spaces are trimmed, so a tab makes "\tHeart" a different name.
TEST_F(LessonForm, IsCheckedInOrder) {
    using enum FormCheck;
    const std::vector<std::pair<Form, FormCheck>> cases{
        {{"T", {}, 99, 3, 2025}, EmptyField},       {{"  ", "L", 10, 3, 2025}, EmptyField},
        {{"T", "L", "", 3, 2025}, EmptyField},      {{"T", "Heart", 31, 4, 2025}, WrongDate},
        {{"T", "L", 29, 2, 2025}, WrongDate},       {{"T", "L", "0", 5, 2025}, WrongDate},
        {{"T", "L", 15, 13, 2025}, WrongDate},      {{"T", "L", 15, 3, "0"}, WrongDate},
        {{"T", "L", "1.", 3, 2025}, WrongDate},     {{"T", "L", 29, 2, "1900"}, OtherMonthAndYear},
        {{"T", "L", 10, 3, 3000}, OtherYear},       {{"T", "Heart", 10, 2, 2025}, OtherMonth},
        {{"T", " Heart ", 10, 3, 2025}, NameTaken}, {{"T", "heart", "10", "03", "2025"}, Accepted},
        {{"T", "\tHeart", 10, 3, 2025}, Accepted},
    };
    for (const auto& [form, expected] : cases) {
        EXPECT_EQ(fillAndCheck(myData.work, form), expected)
            << form.lesson.value_or("") << dateString(form.day, form.month, form.year);
    }
}

// The days 1, 10 and 11 counted from 5/3/2025 give 6/3, 15/3 and 16/3. The counters set to 7 and 3
// make today's entry number 8 and tomorrow's 4 and 5; entry 4 points back to 8 through `numero`.
// Names lose their outer spaces, "05" is stored as the number 5, and "3" stays a text.
TEST_F(LessonForm, TheFirstLessonIsStoredAsTyped) {
    myData = newStoreOn(today);
    myData.listOfJs[1].days = {1, "10", "11"};
    myData.workForToday.numberOfLessonsToRevise = 7;
    myData.workForTomorrow.numberOfLessonsToRevise = 3;
    selectList(myData, 1);
    ASSERT_EQ(fillAndCheck(myData.work, {"  Droit ", " Été 1 ", "05", "3", 2025}), FormCheck::Accepted);
    EXPECT_TRUE(addLesson(myData).isInNewTopic);

    const auto topics = [&](File file) { return json::parse(toJson(myData, file))["topic"]; };
    EXPECT_EQ(topics(File::work),
              R"([{"name":"Droit","lessons":[{"name":"Été 1","lessonNumber":1,"firstDay":5,
        "firstMonth":"3","firstYear":2025,"listName":"2","listNumber":2,"isDoneToday":"false",
        "dates":["6/3/2025","15/3/2025","16/3/2025"]}]}])"_json);
    EXPECT_EQ(topics(File::workForToday), R"([{"name":"Droit","lessons":[
        {"name":"Été 1","lessonNumber":1,"number":8,"ticked":"false"}]}])"_json);
    EXPECT_EQ(topics(File::workForTomorrow), R"([{"name":"Droit","lessons":[
        {"name":"Été 1","lessonNumber":1,"number":4,"numero":8,"wasSimplyRepeatedFromWFT":"true"},
        {"name":"Été 1","lessonNumber":1,"number":5}]}])"_json);

    // A cleared field must vanish from the file, not stay there as an empty text.
    clearLessonForm(myData.work);
    EXPECT_FALSE(json::parse(toJson(myData, File::work)).contains("newLesson"));
}

// With no list numbered 9, the lesson falls back to list "1". It stands third in Anatomy, behind
// Heart and Lungs, and its number follows the four already given. Its J0 lies in the past, yet
// neither day gains an entry.
TEST_F(LessonForm, ALaterLessonJoinsItsTopicAndDoesNotCatchUp) {
    myData.selectedList.numero = 9;  // of a list that was deleted
    fillAndCheck(myData.work, {"Anatomy", "Liver", 10, 3, 2025});
    const AddedLesson added = addLesson(myData);

    EXPECT_FALSE(added.isInNewTopic);
    EXPECT_EQ(added.place, (LessonPlace{0, 2}));
    const LessonRecord& lesson = myData.work.lessonAt(added.place);
    EXPECT_EQ(lesson.lessonNumber, 5);
    EXPECT_EQ(lesson.listName, "1");
    EXPECT_TRUE(lesson.isDoneToday.isAbsent());
    EXPECT_EQ(dayLists(myData), dayLists(before));
}

}  // namespace
}  // namespace varuno
