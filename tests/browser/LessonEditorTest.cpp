/*
 * Drives the editor of a single lesson: its topic, its name, its start date, called J0, and its
 * list of intervals. The tests act through taps and typing, then compare the screen with the saved
 * store and the day lists. What they mostly guard is which changes keep a lesson's entry for
 * today, with its number, tick and time slot, and which replace it by a new one.
 */
#include <array>

#include "browser/BrowserPhone.h"
#include "common/Palette.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The three buttons are 250 apart, and the value that each one changes is centred 100 below it, at
// 340, 590 and 840. The rows of the lists are 150 apart.
constexpr Point modifyTopic{840, 240};
constexpr Point modifyName{850, 490};
constexpr Point modifyJ0{700, 740};
constexpr Point finalOk{540, 1730};
constexpr Point firstList{150, 1177.5};
constexpr Point secondList{150, 1327.5};

// Each test starts with the editor open on Heart, which is lesson {0, 0} in the store and entry 1
// of today, ticked and with a time slot.
class LessonEditor : public testing::Test {
protected:
    LessonEditor() { phone.openEditorOf("Anatomy", "Heart"); }

    // Leaves an alert open if the date is refused; the caller has to answer it.
    void enterJ0(std::array<std::string_view, 3> parts) {
        phone.tap(modifyJ0);
        for (std::size_t i = 0; i < parts.size(); ++i) phone.type(phone.fields().at(i), parts[i]);
        phone.tap("OK");
    }

    BrowserPhone phone;
};

TEST_F(LessonEditor, ShowsTheLessonAndReturnsToItsTopic) {
    EXPECT_THAT(phone.find("Topic name:").centre(), IsAt(540, 240));
    EXPECT_THAT(phone.find("Anatomy").centre(), IsAt(540, 340));
    EXPECT_THAT(phone.find("Heart").centre(), IsAt(540, 590));
    EXPECT_THAT(phone.find("13/3/2027").centre(), IsAt(540, 840));
    EXPECT_THAT(phone.find("tick 2.png").centre(), IsAt(firstList.x, firstList.y));
    phone.tap(finalOk);
    EXPECT_TRUE(phone.shows("Bones"));
}

// While one editor is open, the other buttons, its own opener, a list row, the final OK and the
// back arrow must all do nothing.
TEST_F(LessonEditor, OneEditorAtATimeKeepsTheRestOutOfReach) {
    for (const Point opener : {modifyTopic, modifyName, modifyJ0}) {
        phone.tap(opener);
        const auto fields = phone.wordsOf(phone.fields());
        // Without fields the comparison below would hold even if no editor had opened.
        ASSERT_THAT(fields, Not(IsEmpty()));
        for (const Point other : {modifyTopic, modifyName, modifyJ0, secondList, finalOk}) phone.tap(other);
        phone.tapBackArrow();
        EXPECT_EQ(phone.wordsOf(phone.fields()), fields);
        phone.tap("OK");
        EXPECT_THAT(phone.fields(), IsEmpty());
    }
    EXPECT_EQ(dayLists(phone.saved()), dayListsAtStart);
}

TEST_F(LessonEditor, ANewJ0RemakesTheEntries) {
    phone.tap(modifyJ0);
    EXPECT_THAT(phone.wordsOf(phone.fields()), ElementsAre("13", "3", "2027"));
    phone.tap("OK");
    // The fields cut what is too long: 089 becomes 08 and 20271 becomes 2027. Heart's entry is
    // replaced by an unticked one at the end of its topic, numbered 4 as the next after 3.
    enterJ0({"089", "03", "20271"});
    EXPECT_TRUE(phone.shows("8/3/2027"));
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#2 Heart#4) Law(Torts#3)");

    // The first date falls two days after J0, on the 17th, so Heart is no longer due today. The
    // back arrow leads to the work of the day; the topic's own lessons would still show Heart.
    enterJ0({"15", "3", "2027"});
    EXPECT_EQ(phone.saved().work.lessonAt({0, 0}).dates.at(0), "17/3/2027");
    phone.tapBackArrow();
    EXPECT_TRUE(phone.shows("Lungs"));
    EXPECT_FALSE(phone.shows("Heart"));
}

// 03 and 3 are the same month, so the first call changes nothing. The last one is complete but
// names a day that April does not have, and that brings the alert.
TEST_F(LessonEditor, TheSameAnIncompleteOrAWrongJ0KeepsTheTickAndTheSlot) {
    enterJ0({"13", "03", "2027"});
    enterJ0({"14", "", "2027"});
    enterJ0({"31", "4", "2027"});
    EXPECT_EQ(phone.answer("OK"), (Alert{"Warning!", "There is a problem in the date.", {"OK"}}));
    EXPECT_THAT(phone.fields(), IsEmpty());
    EXPECT_TRUE(phone.shows("13/3/2027"));
    ASSERT_EQ(dayLists(phone.saved()), dayListsAtStart);
    EXPECT_TRUE(phone.saved().workForToday.findEntry(1)->hasSlot());
}

// Names are compared across topics, without the spaces around them but with their case: " Torts"
// clashes with the lesson under Law, while "torts " is accepted and stored without its space.
TEST_F(LessonEditor, ATakenNameIsRefusedAndTheEditorStaysOpen) {
    phone.tap(modifyName);
    phone.enter(" Torts");
    EXPECT_EQ(phone.answer("OK").message, "You can't choose this name as another lesson has the same one.");
    EXPECT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Heart"));
    phone.enter("torts ");
    EXPECT_THAT(phone.find("torts").centre(), IsAt(540, 590));
    phone.tapBackArrow();
    EXPECT_TRUE(phone.shows("torts"));
}

TEST_F(LessonEditor, ARenameReachesTheDayFilesEvenWhenTheDateIsWrong) {
    phone.tap(modifyName);
    // The clock goes back while the editor is open, so the OK meets both the rename and the wrong
    // date. The name must still reach the store and both day lists, tomorrow's included, where
    // Heart is carried over as entry 1.
    phone.setDate(daysAgo(1));
    phone.enter("Aorta");
    EXPECT_TRUE(phone.alert());
    const MyData saved = phone.saved();
    EXPECT_EQ(saved.work.lessonAt({0, 0}).name, "Aorta");
    EXPECT_EQ(saved.workForToday.findEntry(1)->name, "Aorta");
    EXPECT_EQ(saved.workForTomorrow.findEntry(1)->name, "Aorta");
}

TEST_F(LessonEditor, ABlankNameOrTopicClosesItsEditorAtOnce) {
    for (const Point opener : {modifyTopic, modifyName}) {
        phone.tap(opener);
        phone.type(phone.fields().at(0), "   ");
        // A tap would let time pass and could hide a short busy state; touch() does not, so the
        // next line sees whether a save has begun.
        phone.touch(phone.find("OK").centre());
        EXPECT_FALSE(phone.isBusy());
        EXPECT_THAT(phone.fields(), IsEmpty());
        EXPECT_TRUE(phone.shows("Anatomy") && phone.shows("Heart"));
    }
    phone.tap(finalOk);
    EXPECT_EQ(phone.savedStore(), storeAtStart);
}

// The first list is already Heart's, yet choosing it again replaces the entry: number 4, no tick,
// no slot. The second list puts the first date three days after the 13th instead of two, so Heart
// leaves today's work.
TEST_F(LessonEditor, AListIsChosenAtTouchDownAlsoTheCurrentOne) {
    phone.press(firstList.x, firstList.y);
    EXPECT_TRUE(phone.isBusy());
    phone.settle();
    phone.release();
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#2 Heart#4) Law(Torts#3)");
    EXPECT_FALSE(phone.saved().workForToday.findEntry(4)->hasSlot());

    phone.tap(secondList);
    EXPECT_THAT(phone.find("tick 2.png").centre(), IsAt(secondList.x, secondList.y));
    EXPECT_EQ(phone.saved().work.lessonAt({0, 0}).dates.at(0), "16/3/2027");
    phone.tapBackArrow();
    EXPECT_FALSE(phone.shows("Heart"));
}

TEST_F(LessonEditor, TheBandOfAListStaysOnTheScreenWhenTheTableScrollsSideways) {
    const auto listName = [this] { return phone.saved().work.lessonAt({0, 0}).listName; };
    phone.drag({900, 1300}, {400, 1300});
    // These points lie on the edges of the band, which do not belong to it: 100 and 250 across,
    // 1260 and 1380 down. The tap at 249, 1261 is one inside the right and upper edges. A band
    // that scrolled along would have moved 500 to the left.
    for (const Point miss : {Point{100, 1320}, {250, 1320}, {150, 1260}, {150, 1380}}) phone.tap(miss);
    EXPECT_EQ(listName(), "1");
    phone.tap(249, 1261);
    EXPECT_EQ(listName(), "2");
}

TEST_F(LessonEditor, FollowsTheLessonIntoAnExistingTopic) {
    phone.tap(modifyTopic);
    EXPECT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Anatomy"));
    phone.enter("Law ");
    EXPECT_THAT(phone.find("Law").centre(), IsAt(540, 340));
    // A move, unlike a new J0 or list, keeps the entry: Heart goes behind Torts with its number 1
    // and its tick.
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#2) Law(Torts#3 Heart#1x)");

    phone.tap(modifyName);
    // Heart is now the second lesson of Law, and the rename has to find it there.
    phone.enter("Aorta");
    phone.tap(finalOk);
    EXPECT_THAT(phone.find("Aorta").box.topLeft(), IsAt(10, 400));
    phone.restart();
    EXPECT_EQ(phone.savedStore(), "Anatomy(Lungs Bones) Law(Torts Aorta) Maths(Sets)");
    EXPECT_TRUE(phone.saved().workForToday.findEntry(1)->hasSlot());
}

TEST(LessonEditorMove, EntriesAlreadyUnderTheDestinationStayWhereTheyAre) {
    BrowserPhone phone;
    phone.prepare([](MyData& data) {
        // A copy, because the insertion below may shift the records it is taken from.
        DayLessonRecord carried = *data.workForToday.findEntry(3);
        carried.number = 9;
        data.workForToday.topic.insert(data.workForToday.topic.begin(),
                                       {.name = "Maths", .lessons = {carried}});
    });
    phone.openEditorOf("Law", "Torts");
    phone.tap(modifyTopic);
    phone.enter("Maths");
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Maths(Torts#9 Torts#3) Anatomy(Heart#1x Lungs#2)");
}

TEST(LessonEditorMove, ANewTopicIsSavedThenColouredAndTheEditorGoesOn) {
    BrowserPhone phone({.language = Language::French});
    phone.openEditorOf("Law", "Torts");
    phone.tap(modifyTopic);
    phone.enter("Droit");
    // The new topic is in the store before its colour is chosen, and Law, left without lessons, is
    // gone. The colour chooser offers no way to cancel; its OK without a choice gives red.
    EXPECT_EQ(phone.savedStore(), "Anatomy(Heart Lungs Bones) Maths(Sets) Droit(Torts)");
    EXPECT_FALSE(phone.shows("Annuler"));

    phone.tap("OK");
    EXPECT_THAT(phone.find("Droit").centre(), IsAt(540, 340));
    EXPECT_EQ(phone.saved().workForToday.topic.back().colour, (StoredColour{1, 0, 0}));
    // Choosing a list makes a new entry, which shows that the editor now works on the lesson in
    // its new topic.
    phone.tap(firstList);
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Heart#1x Lungs#2) Droit(Torts#4)");
    phone.tapBackArrow();
    EXPECT_EQ(phone.find("Droit").colour, palette::red);
}

TEST(LessonEditorList, ALessonWithoutItsListHasNoTickUntilARowIsChosen) {
    BrowserPhone phone({.display = tabletDisplay});
    phone.prepare([](MyData& data) { data.work.lessonAt({1, 0}).listName = "Gone"; });
    phone.openEditorOf("Law", "Torts");
    EXPECT_FALSE(phone.shows("tick 2.png"));
    // On a wide screen the band keeps to the square cells of the tick column.
    phone.tap(220, secondList.y);
    EXPECT_FALSE(phone.shows("tick 2.png"));
    phone.tap(85, secondList.y);
    EXPECT_NEAR(phone.find("tick 2.png").centre().y, secondList.y, 1);
    EXPECT_EQ(phone.saved().work.lessonAt({1, 0}).listName, "2");
}

}  // namespace
}  // namespace varuno::test
