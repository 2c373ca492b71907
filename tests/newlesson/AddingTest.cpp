/*
 * Follows a lesson from the form of the new lesson page into the saved work and the two day lists.
 * The form is filled and confirmed, then come the checks, which may refuse, warn or let the lesson
 * through. A new topic also needs a colour before the form is cleared, while a lesson under an
 * existing topic goes straight to the note that confirms it. Tests that use click and wait look at
 * the moments in between, such as the overlay; the refusals compare the form and the file with
 * what they were before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "newlesson/Form.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

using nlohmann::json;

TEST(Adding, ALessonUnderANewTopicIsSavedBeforeItIsColoured) {
    Form phone;
    // The outer spaces are dropped and the double space inside is kept. The year is left as the
    // form proposes it.
    phone.fill({"  Économie 経済 ", " L'offre  et la demande ", "12", "03"});
    phone.tap(secondList);
    phone.click(okButton);
    EXPECT_TRUE(phone.fields().empty());
    // The save waits for the picker to have opened.
    phone.settle();
    // Reading the files pins the exact JSON, including which values are text and which are
    // numbers, and shows that the topic is stored without a colour at this point.
    EXPECT_EQ(json::parse(phone.file("workForToday.json"))["topic"], R"([
        {"name": "Économie 経済", "lessons": [
            {"name": "L'offre  et la demande", "lessonNumber": 1, "number": 1, "ticked": "false"}]}])"_json);
    EXPECT_EQ(json::parse(phone.file("workForTomorrow.json"))["topic"][0]["lessons"], R"([
        {"name": "L'offre  et la demande", "lessonNumber": 1, "number": 1, "numero": 1,
         "wasSimplyRepeatedFromWFT": "true"}])"_json);
    json topic = json::parse(phone.file("work.json"))["topic"][0];
    // 12/3 plus 10 days. The dates are then removed so that the rest can be compared as a whole.
    EXPECT_EQ(topic["lessons"][0]["dates"][1], "22/3/2027");
    topic["lessons"][0].erase("dates");
    EXPECT_EQ(topic, R"({"name": "Économie 経済", "lessons": [
        {"name": "L'offre  et la demande", "lessonNumber": 1, "firstDay": "12", "firstMonth": 3,
         "firstYear": 2027, "listName": "2", "listNumber": 2, "isDoneToday": "false"}]})"_json);

    phone.settle();
    EXPECT_TRUE(phone.shows("Select a color for this topic"));
    // The picker offers no way to cancel, as the lesson is already saved.
    EXPECT_FALSE(phone.shows("Cancel") || phone.shows("Lesson added"));
    EXPECT_TRUE(phone.fields().empty());
    // Ends beyond the left edge of the picker, so the colour has to stay within its range.
    phone.drag(phone.inPicker(0.5, 1.15), phone.inPicker(-0.2, 1.15));
    phone.tap("OK");

    const MyData saved = phone.saved();
    const StoredColour red{1, 0, 0};
    // The topic is stored in the work and in both day lists, and each copy must take the colour.
    EXPECT_EQ(saved.work.topic.at(0).colour, red);
    EXPECT_EQ(saved.work.topic.at(0).aColor, 0);
    EXPECT_EQ(saved.workForToday.topic.at(0).colour, red);
    EXPECT_EQ(saved.workForTomorrow.topic.at(0).colour, red);
    EXPECT_TRUE(phone.shows("Lesson added"));
    EXPECT_EQ(phone.values(), blankForm);
    // The tick has gone back from the second list, at 1650, to the first.
    EXPECT_NEAR(phone.tickY(), 1500, 1);
    phone.showPage(HomePage::WorkOfTheDay);
    EXPECT_TRUE(phone.shows("L'offre  et la demande"));
}

TEST(Adding, TwoQuickPressesAddOneLessonToAPickedTopicAndTheNoteGoesAway) {
    Form phone({.language = Language::French, .display = displayWithInsets});
    phone.startWith("Анатомия", "Cœur");
    // Counted before the note exists, so that the last check can tell a note that was removed from
    // one that is merely hidden.
    const std::size_t objects = phone.objectCount();
    phone.fill({"", "Poumons"});
    phone.tap(moreButton);
    // The topic was left empty above, so its name comes from this choice alone.
    phone.tap("Анатомия");
    // These clicks leave no time between them. Neither the second OK nor the list of topics may
    // interfere with the addition under way, and the later tap on OK meets a blank form.
    phone.click(okButton);
    phone.click(okButton);
    phone.click(moreButton);
    phone.wait(10ms);
    phone.tap(okButton);

    EXPECT_FALSE(phone.alert());
    EXPECT_EQ(outline(phone.saved().work.topic), "Анатомия(Cœur Poumons)");
    EXPECT_EQ(phone.values(), blankForm);
    EXPECT_EQ(phone.title(), "Ajouter un nouveau cours");
    // (540, 1750) of the grid counted from the corner of the screen, not from the safe area's.
    const Point note = phone.find("Cours ajouté").centre();
    EXPECT_NEAR(note.x, 510.8, 1);
    EXPECT_NEAR(note.y, 1631.8, 1);
    phone.wait(800ms);
    EXPECT_EQ(phone.objectCount(), objects);
}

TEST(Adding, TheNoteLiesOnThePagesBeneathTheMenu) {
    Form phone;
    phone.startWith("Anatomy", "Heart");
    // An existing topic needs no colour, so the note appears without the picker in between.
    phone.fill({"Anatomy", "Lungs"});
    phone.click(okButton);
    phone.wait(10ms);
    EXPECT_TRUE(phone.shows("Lesson added"));
    phone.openMenu();
    EXPECT_FALSE(phone.shows("Lesson added"));
}

TEST(Adding, ARefusalOrACancelledWarningLosesNothingThatWasTyped) {
    struct Case {
        Strings values;
        // An empty message stands for a refusal without an alert.
        Phrase message;
        Phrase button;
    };
    const Phrase cancel{"Cancel", "Annuler"};
    // Heart belongs to Anatomy, yet it is refused under Law: lesson names are unique across
    // topics, once trimmed. 29/2/2027 does not exist, whereas a real date in another month or year
    // just asks for confirmation.
    const Case cases[]{
        {{"Law", "   ", "15", "3", "2027"}, {""}, {""}},
        {{"Law", "Torts", "", "3", "2027"}, {""}, {""}},
        {{" Law", "Torts ", "29", "2", "2027"},
         {"There is a problem in the date.", "La date est erronée."},
         {"OK"}},
        {{"Law", " Heart", "15", "03", "2027"},
         {"You can't add this lesson as another one has the same name.",
          "Vous ne pouvez pas ajouter ce cours car un autre porte déjà le même nom."},
         {"OK"}},
        {{"Law", "Torts", "10", "2", "2027"},
         {"The month of the date is different from the current month.",
          "Le mois de la date entrée ne correspond pas au mois en cours."},
         cancel},
        {{"Law", "Torts", "10", "3", "3000"},
         {"The year of the date is different from the current year.",
          "L'année de la date entrée ne correspond pas à l'année en cours."},
         cancel},
        {{"Law", "Torts", "29", "2", "2100"},
         {"The month and the year of the date are different from the current month and year.",
          "Le mois et l'année de la date entrée ne correspondent pas au mois et à l'année en cours."},
         cancel},
    };
    for (const Language language : {Language::English, Language::French}) {
        Form phone({.language = language});
        phone.startWith("Anatomy", "Heart");
        phone.tap(secondList);
        const std::string before = phone.file("work.json");
        for (const auto& [values, message, button] : cases) {
            phone.fill(values);
            phone.tap(okButton);
            EXPECT_EQ(phone.alert() ? phone.answer(button.in(language)).message : "", message.in(language));
            // The fields keep the text exactly as typed, outer spaces included.
            EXPECT_EQ(phone.values(), values);
        }
        EXPECT_NEAR(phone.tickY(), 1650, 1);
        EXPECT_EQ(phone.file("work.json"), before);
    }
}

TEST(Adding, IsRefusedOnceEveryLessonNumberHasBeenGiven) {
    const Phrase refusal{
        "You can't add another lesson: every lesson number has been used.",
        "Vous ne pouvez plus ajouter de cours\u00a0: tous les numéros de cours ont été utilisés."};
    for (const Language language : {Language::English, Language::French}) {
        Form phone({.language = language});
        // With the counter at its largest value there is no number left for the next lesson.
        phone.prepare([](MyData& myData) { myData.work.totalNumberOfLessons = largestSerialNumber; });
        phone.showPage(HomePage::NewLesson);
        const std::string before = phone.file("work.json");
        phone.fill({"Law", "Torts"});
        phone.tap(okButton);
        EXPECT_EQ(phone.answer("OK").message, refusal.in(language));
        EXPECT_EQ(phone.file("work.json"), before);
    }
}

TEST(Adding, ContinueStillRefusesATakenNameAndAddsAFreeOne) {
    Form phone;
    phone.startWith("Anatomy", "Heart");
    // 28/2 lies outside the current month, so the warning comes first and the check of the name
    // after Continue.
    phone.fill({"Anatomy", "Heart", "28", "2"});
    phone.tap(okButton);
    EXPECT_EQ(phone.answer("Continue").buttons, (Strings{"Continue", "Cancel"}));
    EXPECT_EQ(phone.answer("OK").message, "You can't add this lesson as another one has the same name.");

    // Day and month keep the 28 and 2 typed before, which is why the warning returns. The case of
    // the letters counts, so heart is a free name.
    phone.fill({"Anatomy", "heart"});
    phone.tap(okButton);
    phone.answer("Continue");
    // The first J of this list is 2, and 28/2/2027 plus two days is 2/3.
    EXPECT_EQ(phone.saved().work.topic.at(0).lessons.at(1).dates.front(), "2/3/2027");
    EXPECT_EQ(phone.values(), blankForm);
}

TEST(Adding, AfterMidnightTheLessonRollsOverAndNoFieldShowsThroughTheOverlay) {
    Form phone;
    phone.startWith("Anatomy", "Heart");
    // With a first J of 2, a lesson of 14/3 is due on 16/3. That is tomorrow while the form is
    // filled and today once the clock has moved.
    phone.fill({"Anatomy", "Lungs", "14"});
    phone.setDate(tomorrow);
    phone.click(okButton);
    phone.wait(100ms);
    EXPECT_TRUE(phone.shows("Updating data"));
    EXPECT_TRUE(phone.fields().empty());
    phone.settle();
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#1)");
    // The cleared form proposes the new day, not the one on which it was opened.
    EXPECT_EQ(phone.values(), (Strings{"", "", "16", "3", "2027"}));
    EXPECT_TRUE(phone.shows("Lesson added"));
}

TEST(Adding, ADateThatWentBackKeepsTheColourAndTakesTheFieldsForGood) {
    Form phone;
    phone.fill({"Law", "Torts"});
    phone.tap(okButton);
    // The date goes back while the picker is open, so the colour has to be saved even though its
    // OK brings up the alert about the date.
    phone.setDate(daysAgo(1));
    phone.tap("OK");
    phone.answer("I'm going to change the date.");
    EXPECT_EQ(phone.saved().work.topic.at(0).colour, (StoredColour{1, 0, 0}));
    EXPECT_TRUE(phone.fields().empty());
}

}  // namespace
}  // namespace varuno::test
