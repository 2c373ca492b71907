/*
 * Covers the list of one topic's lessons: picking a name brings up a pair of buttons, one to
 * modify the lesson and one to delete it. Tests reach the list through the menu and the topic's
 * row, then check where the names and buttons stand and what a deletion leaves in the store and
 * the day lists.
 */
#include "browser/BrowserPhone.h"

namespace varuno::test {
namespace {

TEST(LessonsScreen, ThePairFollowsThePickAndGoesAtATouchElsewhere) {
    BrowserPhone phone;
    const std::string longName = "The peripheral nervous system";
    phone.addLesson("Anatomy", longName, startDay);
    phone.openLessonsOf("Anatomy");
    const Box heart = phone.find("Heart").box;
    EXPECT_THAT(heart.topLeft(), IsAt(10, 225));

    phone.tap("Heart");
    // The pair stands right of a short name, 100 below the top of its row. The long name is in the
    // fourth row, whose top is at 225 + 3 * 175 = 750, hence 850; there the name's width no longer
    // sets the place.
    EXPECT_THAT(phone.find("Modify").centre(), IsAt(heart.width + 100, 325));
    phone.tap(longName);
    EXPECT_EQ(phone.findAll("Modify").size(), 1);
    EXPECT_THAT(phone.find("Delete").centre(), IsAt(630, 850));
    phone.tap(900, 1500);
    EXPECT_FALSE(phone.shows("Modify"));

    phone.tap("Heart");
    // Within the width of the name but 51 below its top, which already counts as elsewhere.
    phone.tap(30, heart.top + 51);
    EXPECT_FALSE(phone.shows("Modify"));
    phone.tap("Back button.png");
    EXPECT_TRUE(phone.shows("Modify name"));
}

TEST(LessonsScreen, OnlyTheBackgroundScrollsAndAScrolledNameIsStillItsOwnLesson) {
    BrowserPhone phone({.display = displayWithInsets});
    phone.prepare([](MyData& data) {
        for (int i = 2; i <= 20; ++i) addLesson(data, "Law", "Case " + std::to_string(i), startDay);
    });
    phone.openLessonsOf("Law");
    // This drag starts on a name, so the list must not move.
    phone.drag(phone.find("Case 8").centre(), {900, 300});
    EXPECT_THAT(phone.find("Torts").box.topLeft(), IsAt(10, 225));

    // Case 20 starts at 225 + 19 * 175 = 3550 and needs 1870 to reach 1680. One drag gives 1500;
    // the second runs into the end of the list.
    phone.drag({900, 1700}, {900, 200});
    phone.drag({900, 1700}, {900, 200});
    EXPECT_THAT(phone.find("Case 20").box.topLeft(), IsAt(10, 1680));
    phone.tap("Case 20");
    phone.tap("Modify");
    EXPECT_THAT(phone.find("Case 20").centre(), IsAt(540, 590));
}

TEST(LessonsScreen, DeletesOnlyAfterAYes) {
    BrowserPhone phone({.language = Language::French});
    phone.openLessonsOf("Anatomy");
    phone.tap("Lungs");
    phone.tap("Supprimer");
    EXPECT_EQ(phone.answer("Non"),
              (Alert{"Attention!", "Voulez-vous vraiment supprimer ce cours?", {"Oui", "Non"}}));
    EXPECT_EQ(phone.savedStore(), storeAtStart);

    phone.tap("Supprimer");
    // Only the button is pressed here, so the deletion is still under way at the next check. The
    // back arrow is ignored during it: the lessons of Anatomy are still on the screen afterwards,
    // with Bones moved up to the second row.
    phone.pressAlertButton("Oui");
    EXPECT_TRUE(phone.isBusy());
    phone.tapBackArrow();
    EXPECT_THAT(phone.find("Bones").box.topLeft(), IsAt(10, 400));
    EXPECT_FALSE(phone.shows("Supprimer"));
    EXPECT_EQ(phone.savedStore(), "Anatomy(Heart Bones) Law(Torts) Maths(Sets)");
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Heart#1x) Law(Torts#3)");
    phone.tapBackArrow();
    EXPECT_TRUE(phone.shows("Heart"));
    EXPECT_FALSE(phone.shows("Lungs"));
}

TEST(LessonsScreen, ATopicsLastLessonTakesTheTopicWithIt) {
    BrowserPhone phone;
    phone.openLessonsOf("Maths");
    phone.tap("Sets");
    phone.tap("Delete");
    EXPECT_EQ(phone.answer("Yes").message, "Do you really want to delete this lesson?");
    // The screen falls back to the topics, with one such button for each of the two that remain.
    // The label has to be spelled as the app shows it.
    EXPECT_EQ(phone.findAll("View or modfiy lessons").size(), 2);
    EXPECT_EQ(phone.savedStore(), "Anatomy(Heart Lungs Bones) Law(Torts)");
}

TEST(LessonsScreen, IsDrawnWhileANewDayRollsOver) {
    BrowserPhone phone;
    phone.open(MenuRow::Lessons);
    // The date changes while the topics are open, so the next tap has to bring in the new day and
    // draw the lessons as well.
    phone.setDate(tomorrow);
    phone.tapRowButton("Law", 540);
    EXPECT_EQ(phone.saved().date2.date, tomorrow);
    EXPECT_THAT(phone.find("Torts").box.topLeft(), IsAt(10, 225));
}

}  // namespace
}  // namespace varuno::test
