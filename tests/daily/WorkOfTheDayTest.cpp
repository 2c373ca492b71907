/*
 * Checks the list of the day's lessons and the hints for beginners that lie over it. A simulated
 * phone is tapped, scrolled, restarted or moved to another date, and the tests compare what it
 * shows with what it saved. In the list the first lesson's square is at (125, 525) and rows are
 * 100 apart. The hints depend on flags in the saved data and on time, so their tests start as a
 * beginner and wait through the blinking, and some read single colours to tell what lies in front.
 */
#include <algorithm>

#include "common/Palette.h"
#include "daily/Planner.h"
#include "daily/Texts.h"
#include "shell/Saver.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;

// Images are looked up by file name in the same way as texts by their words.
constexpr std::string_view arrow = "Arrow to show.png";
constexpr std::string_view addFirstClass = "Add your first class by pressing the '+' button!";

TEST(WorkOfTheDay, ListsAndTicksTodaysLessonsOnEveryDisplay) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        Planner phone({.display = display});
        EXPECT_THAT(phone.find("No lesson to revise today!"), IsAt(540, 960));
        phone.learnThreeLessons();
        EXPECT_FALSE(phone.shows("No lesson to revise today!"));
        EXPECT_THAT(phone.find("Anatomy"), StartsAt(30, 400));
        EXPECT_THAT(phone.find("Lungs"), StartsAt(200, 625));
        EXPECT_THAT(phone.find("Law"), StartsAt(30, 875));
        EXPECT_EQ(phone.find("Law").colour, colourOf(phone.myData().work.topic[1].colour));

        // Halfway between the squares of Heart at 525 and Lungs at 625, and then on the name of
        // Lungs: neither place may tick. 660 is off the centre of the square but still counts.
        phone.tap(125, 575);
        phone.tap(300, 625);
        EXPECT_FALSE(phone.shows(tickImage));
        phone.tap(125, 660);
        EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(145, 615)));
    }
}

TEST(WorkOfTheDay, ATickIsSavedWithinAFrameAndSparesTheLessonItsRepeat) {
    Planner phone;
    phone.learnThreeLessons();
    // The finger stays down until after the saved data is read, so the tick must come from the
    // press and not from the release.
    phone.press(125, 525);
    phone.wait(shell::saveDelay);
    EXPECT_EQ(dayLists(phone.saved()),
              "Anatomy(Heart#1x Lungs#2) Law(Torts#3) | Anatomy(Heart#1>1x Lungs#2>2) Law(Torts#3>3)");
    // Sliding to the next square before letting go must neither tick Lungs nor take back Heart.
    phone.moveTo(125, 625);
    phone.release();
    // Two taps cancel each other, so Torts is still unticked after the restart.
    phone.tap(125, 1000);
    phone.tap(125, 1000);
    phone.restart();
    EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(145, 515)));

    phone.restartOn(tomorrow);
    EXPECT_FALSE(phone.shows("Heart"));
    EXPECT_FALSE(phone.shows(tickImage));
    EXPECT_EQ(phone.find("Torts").colour, rgb(247, 150, 70));
}

TEST(WorkOfTheDay, ATickAfterMidnightCountsForTheDayShown) {
    Planner phone;
    phone.learnThreeLessons();
    phone.setDate(tomorrow);
    phone.tap(125, 525);
    // Heart is gone instead of being marked with an x: the tick went to the old day, and the list
    // then moved on to the new one.
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Lungs#1+1) Law(Torts#2+1)");
    EXPECT_THAT(phone.find("Lungs"), StartsAt(200, 525));
}

TEST(WorkOfTheDay, ALongListScrollsToItsLastRowAndKeepsItsTicks) {
    Planner phone;
    phone.learnMany(100);
    // The height of the list. Row 100 stands at 525 + 99 * 100 = 10425, and scrolling ends at
    // 10500 - 1920 = 8580, which puts the row at 1845.
    EXPECT_EQ(phone.file("numberOfPixelsBottom.json"), "10500");
    phone.tap(125, 525);
    // Counted with one tick in view. Scrolling to the end and back must give the same number, so
    // rows that leave the view may not pile up.
    const std::size_t objects = phone.objectCount();

    phone.turnWheel(540, 900, 100);
    EXPECT_THAT(phone.find("Lesson 100"), StartsAt(200, 1845));
    phone.tap(125, 1845);
    EXPECT_TRUE(phone.saved().workForToday.findEntry(100)->ticked.isTrue());
    EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(145, 1835)));

    phone.turnWheel(540, 900, -100);
    EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(145, 515)));
    EXPECT_EQ(phone.objectCount(), objects);
}

TEST(WorkOfTheDay, LongNamesAreShrunkThenCut) {
    Planner phone;
    phone.addLesson(std::string(10'000, 't'), std::string(10'000, 'n'), daysAgo(2));
    std::vector<double> rightEdges;
    for (const Seen& text : phone.texts()) {
        // The first letters are enough to recognise a name that has been cut. The topic comes
        // before its lesson, so the edges are in that order.
        if (text.text.starts_with("ttt") || text.text.starts_with("nnn"))
            rightEdges.push_back(text.box.right());
    }
    EXPECT_THAT(rightEdges, ElementsAre(testing::DoubleNear(1065, 15), testing::DoubleNear(985, 15)));
}

TEST(FirstLessonHint, BlinksUntilTheMenuOpensAndAgainAfterARebuild) {
    Planner phone({.experience = Experience::Beginner});
    const auto rebuild = [&] {
        // The refresh runs as an event of the stage, as a change made in the app would.
        phone.stage().runEvent([&] { phone.context().shell.refreshAfterChange(PageSet::WorkAndPlanning); });
    };
    EXPECT_THAT(phone.find(addFirstClass), IsAt(540, 1200));
    rebuild();
    std::string rhythm;
    // Each digit is the number of arrows found, read before the wait of half a second. A second
    // arrow left behind by the rebuild would show as a 2.
    for (int step = 0; step < 6; ++step, phone.wait(500ms))
        rhythm += std::to_string(phone.findAll(arrow).size());
    EXPECT_EQ(rhythm, "110101");

    phone.openMenu();
    phone.tapBackArrow();
    EXPECT_THAT(phone.findAll(arrow), ElementsAre(IsAt(775, 391)));
    // Opening the menu ends the blinking and leaves the arrow standing, so nothing is left to wait
    // for.
    EXPECT_TRUE(phone.isAtRest());
    rebuild();
    // The rhythm above also has a 0 after 1000 ms: the rebuilt hint blinks from the start again.
    phone.wait(1000ms);
    EXPECT_FALSE(phone.shows(arrow));
}

TEST(FirstLessonHint, EndsWithTheHintsOfTheNewLessonPage) {
    Planner phone({.experience = Experience::Beginner});
    phone.showPage(HomePage::NewLesson);
    phone.tap(540, 1200);
    phone.answer(phone.alert().value().buttons.at(0));
    phone.showPage(HomePage::WorkOfTheDay);
    EXPECT_FALSE(phone.shows(addFirstClass));
    EXPECT_FALSE(phone.shows(arrow));
    EXPECT_TRUE(phone.isAtRest());
    // The end of the hint has to be stored, not just held in memory.
    phone.restart();
    EXPECT_FALSE(phone.shows(addFirstClass));
}

TEST(FirstLessonHint, ItsArrowStandsAboveTheVeilOfTheTickHintAndItsTextBeneath) {
    Planner phone({.experience = Experience::Beginner});
    phone.learnThreeLessons();
    // The tick hint brings the veil. Without it the colours below would prove nothing about what
    // lies in front.
    ASSERT_TRUE(phone.myData().work.tuto2WFT.isTrue());
    const auto colourOfTheArrow = [&] {
        const Point middle = phone.find(arrow).centre();
        return phone.colourAt(middle.x, middle.y);
    };
    EXPECT_EQ(colourOfTheArrow(), palette::red);
    // The brightest red anywhere in the text's box: a red stroke shows through the veil only dimmed.
    const auto reddestOfTheText = [&] {
        const Box box = phone.find(addFirstClass).box;
        double reddest = 0;
        // Lines at every eighth of the width, read at each unit of height, cross letters as well
        // as gaps. The maximum stays below 0.5 only if both are dimmed.
        for (double x = box.left + box.width / 8; x < box.right(); x += box.width / 8) {
            for (double y = box.top; y < box.bottom(); y += 1)
                reddest = std::max(reddest, phone.colourAt(x, y).red);
        }
        return reddest;
    };
    EXPECT_LT(reddestOfTheText(), 0.5) << "the red text lies under the veil";
    phone.openMenu();
    phone.tapBackArrow();
    EXPECT_EQ(colourOfTheArrow(), palette::red);
}

// The arrow's tail reaches the first line of the tick hint, near its left end.
TEST(TickHint, ItsWordsStandInFrontOfTheFirstLessonArrow) {
    for (const Language language : {Language::English, Language::French}) {
        Planner phone({.language = language, .experience = Experience::Beginner});
        phone.learnThreeLessons();
        const Box words = phone.find(daily::texts::howToTick.in(language)).box;
        const Box arrowBox = phone.find(arrow).box;
        // The left quarter of the arrow and the upper third of the words, where the two overlap.
        const Box tail{arrowBox.left, words.top, arrowBox.width / 4, words.height / 3};
        const auto whiteDots = [&] {
            std::vector<Point> dots;
            for (double x = tail.left; x < tail.right(); x += 2) {
                for (double y = tail.top; y < tail.bottom(); y += 2) {
                    const Colour colour = phone.colourAt(x, y);
                    // All three parts must be high, which keeps out the red of the arrow, whose
                    // green and blue are low.
                    if (std::min({colour.red, colour.green, colour.blue}) > 0.8) dots.push_back({x, y});
                }
            }
            return dots;
        };
        const auto blinkUntil = [&](bool isShown) {
            // Gives up after two seconds, so an arrow that has stopped blinking fails the check
            // instead of hanging the test.
            for (int step = 0; step < 20 && phone.shows(arrow) != isShown; ++step) phone.wait(100ms);
            EXPECT_EQ(phone.shows(arrow), isShown);
        };
        blinkUntil(true);
        const std::vector<Point> withTheArrow = whiteDots();
        blinkUntil(false);
        const std::vector<Point> withoutIt = whiteDots();
        // Dots that are white without the arrow but not with it. Both passes walk the same grid
        // from the same corner, so the points can be compared exactly.
        const std::size_t hidden = std::ranges::count_if(
            withoutIt, [&](Point dot) { return std::ranges::find(withTheArrow, dot) == withTheArrow.end(); });
        // Only the blurred edges of the strokes may tell the red beneath them.
        EXPECT_GT(withoutIt.size(), 50);
        // Of 60 white dots, for example, at most 5 may change.
        EXPECT_LT(hidden, withoutIt.size() / 10);
    }
}

TEST(TickHint, WaitsForALessonAndTakesTheTouchThatDismissesIt) {
    Planner phone({.experience = Experience::Beginner});
    // With no lesson to tick, this touch does not use up the hint.
    phone.tap(125, 525);
    EXPECT_TRUE(phone.myData().work.tuto2WFT.isTrue());
    phone.learnThreeLessons();
    // This touch only dismisses the hint; the same touch again ticks Heart.
    phone.tap(125, 525);
    EXPECT_FALSE(phone.shows(tickImage));
    EXPECT_TRUE(phone.saved().work.tuto2WFT.isFalse());
    phone.tap(125, 525);
    EXPECT_TRUE(phone.shows(tickImage));
}

}  // namespace
}  // namespace varuno::test
