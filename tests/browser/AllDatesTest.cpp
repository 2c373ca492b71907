/*
 * Opens the all-dates row of the menu and checks its two steps: choosing a topic from a scrolling
 * list, then touching a lesson there to get a pop-up table of its dates. Each test starts a phone
 * of its own and works with fixed screen positions, so a change of layout shows up here as a
 * missed tap or a wrong centre.
 */
#include "browser/BrowserPhone.h"
#include "common/Palette.h"

namespace varuno::test {
namespace {

// Rows are 200 high, with Anatomy centred at 250 and Law at 450. The first drag goes 800 sideways
// but just 30 down and still opens Law. The second passes 419, which is 31 up: the highlight goes
// and the list scrolls by 200, bringing Maths from 650 to 450.
TEST(TopicChooser, APressOpensItsTopicUnlessItMovesMoreThanThirtyUpOrDown) {
    BrowserPhone phone;
    phone.addTopics(20);
    phone.open(MenuRow::AllDates);
    phone.drag({900, 540}, {100, 570});
    EXPECT_TRUE(phone.shows("Torts"));
    phone.tap("Back button.png");

    phone.press(900, 450);
    EXPECT_NE(phone.colourAt(900, 500), palette::background);
    phone.moveTo(900, 419);
    EXPECT_EQ(phone.colourAt(900, 450), palette::background);
    phone.moveTo(900, 250);
    phone.wait(500ms);
    phone.release();
    EXPECT_NEAR(phone.find("Maths").centre().y, 450, 1);

    phone.tap(900, 450);
    EXPECT_TRUE(phone.shows("Sets"));
    phone.tap("Back button.png");
    EXPECT_NEAR(phone.find("Anatomy").centre().y, 250, 1);
}

// The rows are centred at 250, 450 and 650, so 350 is the border of the first two and 760 is just
// below the third.
TEST(TopicChooser, ARuleAndTheSpaceUnderTheLastRowOpenNothing) {
    BrowserPhone phone;
    phone.open(MenuRow::AllDates);
    phone.tap(540, 350);
    phone.tap(540, 760);
    EXPECT_FALSE(phone.shows("Back button.png"));
}

TEST(DatesScreen, ThePopUpNumbersTheDatesAndBlocksTheScreenUntilItsOk) {
    BrowserPhone phone({.language = Language::French, .display = displayWithInsets});
    phone.open(MenuRow::AllDates);
    phone.tap("Anatomy");
    phone.tap(900, 550);
    EXPECT_FALSE(phone.shows("OK"));

    phone.press(40, 550);
    EXPECT_TRUE(phone.shows("cours"));
    phone.release();
    EXPECT_THAT(phone.find("Bones").centre(), IsAt(310, 930));
    EXPECT_THAT(phone.find("0").centre(), IsAt(610, 780));
    EXPECT_THAT(phone.find("15/3/2027").centre(), IsAt(610, 930));
    EXPECT_THAT(phone.find("17/3/2027").centre(), IsAt(910, 930));

    phone.turnWheel(540, 900, 100);
    // Column 0 is the lesson's own start date, which `dates` does not hold, so the last column's
    // number equals the size of `dates`.
    const std::vector<std::string> dates = phone.saved().work.lessonAt({0, 2}).dates;
    EXPECT_THAT(phone.find(std::to_string(dates.size())).centre(), IsAt(770, 780));
    EXPECT_THAT(phone.find(dates.back()).centre(), IsAt(770, 930));

    phone.tapBackArrow();
    phone.tap(540, 1850);
    phone.tap("OK");
    EXPECT_FALSE(phone.shows("OK"));
    EXPECT_TRUE(phone.shows("Lungs"));
    phone.tapBackArrow();
    EXPECT_EQ(phone.title(), "Révisions du jour");
}

TEST(DatesScreen, ALongNameIsWholeAndScrollsSideways) {
    BrowserPhone phone;
    const std::string name(200, 'm');
    phone.addLesson("Law", name, startDay);
    phone.open(MenuRow::AllDates);
    phone.tap("Law");
    phone.drag({900, 1000}, {400, 1000});
    // The name starts at 20, and the drag of 500 to the left takes it to -480.
    EXPECT_NEAR(phone.find(name).box.left, -480, 1);
}

}  // namespace
}  // namespace varuno::test
