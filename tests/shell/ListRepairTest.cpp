/*
 * Starts the app on data whose lessons have no dates and may have lost their list, and follows the
 * repair through to the day's work. startOnOlderData builds that state; the tests then answer the
 * alert, pick a list for each lesson asked about and read the saved store. The repair comes before
 * the rollover to a new day, and its answers are saved one by one, so it can be resumed after a
 * restart.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

// Topic index, then lesson index, in the order in which startOnOlderData adds them.
constexpr LessonPlace heart{0, 0};
constexpr LessonPlace lungs{0, 1};
constexpr LessonPlace torts{1, 0};
constexpr double tickX = 150;

// The height of a list's row before any scrolling: 900 for the first, 1050 for the second.
double rowY(int list) {
    return 900 + 150 * list;
}

// Three lessons without dates, of which only Lungs is sure to have its list.
void startOnOlderData(Phone& phone, bool listsAreLost) {
    phone.prepare([&](MyData& data) {
        addLesson(data, "Anatomy", "Heart", daysAgo(3));
        addLesson(data, "Anatomy", "Lungs", daysAgo(2));
        addLesson(data, "Law", "Torts", daysAgo(1));
        forEachLesson(data.work, [](const TopicRecord&, LessonRecord& lesson) { lesson.dates.clear(); });
        // With the dates and both day lists empty, whatever the tests find in them later was
        // computed by the repair.
        data.workForToday = data.workForTomorrow = {};
        data.work.mustCheckIfListAssociated = {};
        if (!listsAreLost) return;
        // Two kinds of loss: Heart names a list that does not exist, and Torts names none at all.
        data.work.lessonAt(heart).listName = "Gone";
        data.work.lessonAt(torts).listName.reset();
        data.work.topic[1].colour = {};
    });
}

TEST(ListRepair, RecomputesInSilenceWhenEveryLessonHasItsList) {
    Phone phone;
    startOnOlderData(phone, false);
    EXPECT_FALSE(phone.alert());
    EXPECT_EQ(phone.title(), "Work of the day");
    EXPECT_TRUE(phone.saved().work.mustCheckIfListAssociated.isFalse());
    // Lungs is two days old and list 1 begins with 2. Heart at three days and Torts at one are not
    // due.
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#1)");
}

TEST(ListRepair, AsksForEachLostListThenRecomputesEveryLesson) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        Phone phone({.display = display});
        startOnOlderData(phone, true);
        EXPECT_THAT(phone.answer("OK").message, testing::StartsWith("Some lessons might have been"));
        EXPECT_TRUE(phone.shows("Anatomy") && phone.shows("Heart"));
        phone.tap(tickX, rowY(1));
        // A touch in the same window but away from the tick column must not move the choice.
        phone.tap(400, rowY(0));
        EXPECT_NEAR(phone.find("tick 2.png").centre().y, rowY(1), 1);
        phone.tap("Confirm");

        EXPECT_TRUE(phone.shows("Law") && phone.shows("Torts"));
        // Nothing was tapped for Torts: the first list is ticked from the outset, and confirming
        // takes it.
        EXPECT_NEAR(phone.find("tick 2.png").centre().y, rowY(0), 1);
        phone.tap("Confirm");

        const MyData saved = phone.saved();
        EXPECT_EQ(saved.work.lessonAt(heart).listName, "2");
        EXPECT_EQ(saved.work.lessonAt(torts).listName, "1");
        // Heart is three days old and list 2 begins with 3, so it has now joined Lungs.
        EXPECT_EQ(outline(saved.workForToday.topic), "Anatomy(Lungs#1 Heart#2)");
        EXPECT_EQ(phone.title(), "Work of the day");
        phone.restart();
        EXPECT_FALSE(phone.alert());
    }
}

TEST(ListRepair, ResumesAfterBeingClosedHalfwayAndThenRollsOver) {
    Phone phone({.language = Language::French});
    startOnOlderData(phone, true);
    EXPECT_THAT(phone.answer("OK").message, testing::StartsWith("Il se pourrait que des cours"));
    phone.tap(tickX, rowY(1));
    phone.tap("Valider");

    // Heart's answer is on disk by now and Torts is still open, so the alert returns but the one
    // question left is about Torts.
    phone.restartOn(tomorrow);
    phone.answer("OK");
    EXPECT_TRUE(phone.shows("Merci de sélectionner une liste pour ce cours:") && phone.shows("Torts"));
    // The stored day must not move on before the last lesson has a list, as the rollover needs
    // every lesson's dates.
    EXPECT_EQ(phone.saved().date2.date, startDay);
    phone.tap("Valider");

    const MyData saved = phone.saved();
    EXPECT_EQ(saved.date2.date, tomorrow);
    EXPECT_EQ(saved.work.lessonAt(heart).listName, "2");
    EXPECT_EQ(saved.work.lessonAt(lungs).dates.size(), 12U);
    EXPECT_EQ(phone.title(), "Révisions du jour");
}

TEST(ListRepair, AListBeyondTheFrameIsChosenAfterScrolling) {
    Phone phone;
    phone.prepare([](MyData& data) {
        for (const char* name : {"Third", "Fourth", "Fifth"}) data.listOfJs.push_back({name, {1}});
    });
    startOnOlderData(phone, true);
    phone.answer("OK");
    phone.drag({600, 1150}, {600, 700});
    // The row is looked up after the drag, since rowY holds for the unscrolled window only.
    phone.tap(tickX, phone.find("Fifth").centre().y);
    phone.tap("Confirm");
    EXPECT_EQ(phone.saved().work.lessonAt(heart).listName, "Fifth");
    // Counted from zero: the two lists already there, then Third, Fourth and Fifth at 4.
    EXPECT_EQ(phone.saved().work.lessonAt(heart).listNumber, 4U);
}

}  // namespace
}  // namespace varuno::test
