/*
 * Drives the planning page through a simulated phone: a test teaches it lessons, gives them time
 * slots, then looks for texts and images at given places, taps, and reads back what was saved. The
 * expected places follow from one scale: the first hour shown stands at a height of 425 and each
 * hour takes 150, while the boxes share the width from 120 to 1080. A tap 50 inside a box's right
 * edge, at half its height, reaches its tick square. Several tests repeat the same numbers on
 * different displays, as places are given in units of the grid and not in pixels of the device.
 */
#include "daily/Planner.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;

TEST(Timetable, DrawsEachSlotOnTheGridOfHours) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        Planner phone({.display = display});
        phone.learnThreeLessons();
        // The slots go to the lessons in order, so Heart gets the first, Lungs the second and
        // Torts none. Lungs has the longer slot and therefore the left half, 120 to 600.
        phone.plan(Day::Today, {{"09", "0", "10", "05"}, {"9", "30", "11", "30"}});
        EXPECT_THAT(phone.find("9:00"), IsAt(50, 425));
        EXPECT_THAT(phone.find("11:00"), IsAt(50, 725));
        EXPECT_FALSE(phone.shows("12:00"));
        // The middle of 120 and 600, and of 9:30 at 500 and 11:30 at 800.
        EXPECT_THAT(phone.find("Lungs"), IsAt(360, 650));
        EXPECT_THAT(phone.find("11:30"), StartsAt(125, 775));
        // The time appears as it was typed, without being padded to 09:00.
        EXPECT_THAT(phone.find("09:0"), StartsAt(605, 450));
        EXPECT_FALSE(phone.shows("Torts"));

        phone.tap(550, 650);
        EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(570, 640)));
        const DayLessonRecord lungs = *phone.saved().workForToday.findEntry(2);
        EXPECT_EQ(lungs.division, 2);
        EXPECT_EQ(lungs.numberOfMinutes, 120);
    }
}

TEST(Timetable, TimesAreSmallerFromFourColumnsOn) {
    for (const auto& [columns, size] : {std::pair(3, FontSize::size40), {4, FontSize::size30}}) {
        Planner phone;
        phone.learnMany(columns);
        // Equal slots all overlap, so each lesson gets a column of its own.
        phone.plan(Day::Today, std::vector(columns, TimeSlot{"9", "15", "10", "45"}));
        EXPECT_EQ(phone.find("9:15").fontSize, phone.context().font(size));
    }
}

TEST(Timetable, ANameInANarrowBoxKeepsClearOfItsTimesAndOfItsTickSquare) {
    constexpr double bandLeft = 120;
    constexpr double bandWidth = 960;
    constexpr double squareInset = 50;
    // Half the square, its outline included, in units of the height.
    constexpr double squareHalf = 33.75;
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        for (const int columns : {3, 4}) {
            for (const TimeSlot& slot : {TimeSlot{"9", "00", "10", "00"}, TimeSlot{"9", "00", "9", "30"}}) {
                Planner phone({.display = display});
                phone.learnMany(columns);
                phone.plan(Day::Today, std::vector(columns, slot));
                const double width = bandWidth / columns;
                // The square is measured in units of the height, but the names are compared
                // across. Dividing by the size of one unit of width converts it, whatever the
                // proportions of the display.
                const double square = phone.grid().y(squareHalf) / phone.grid().x(1);
                std::vector<Seen> names;
                std::vector<Seen> times;
                for (const Seen& text : phone.texts()) {
                    if (text.text.starts_with("Les")) names.push_back(text);
                    // The labels of the hours, centred at 50, also begin with "9:" and are kept
                    // out by their left edge.
                    if (text.text.starts_with("9:") && text.box.left > bandLeft) times.push_back(text);
                }
                ASSERT_EQ(names.size(), columns);
                for (const Seen& name : names) {
                    // The left edge of the column that holds the name's centre: with three
                    // columns, a centre at 600 gives floor(480 / 320) = 1 and so 440.
                    const double left = bandLeft + width * std::floor((name.centre().x - bandLeft) / width);
                    EXPECT_LT(name.box.right(), left + width - squareInset - square) << name.text;
                    for (const Seen& time : times) {
                        // A time matters only if it shares both the column and some of the height
                        // with the name. In a tall box the two may stand one above the other.
                        const bool isBeside = time.box.left < left + width && time.box.right() > left &&
                                              time.box.top < name.box.bottom() &&
                                              name.box.top < time.box.bottom();
                        if (isBeside) {
                            EXPECT_GT(name.box.left, time.box.right()) << name.text << " " << time.text;
                        }
                    }
                }
            }
        }
    }
}

TEST(Timetable, ADayOfSlotsWithoutLengthShowsItsHoursAlone) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Today, {{"9", "10", "9", "10"}, {"10", "30", "10", "30"}});
    // One hour below 9:00, at 425 + 150: the slots still decide which hours are shown, though
    // neither has a box.
    EXPECT_THAT(phone.find("10:00"), IsAt(50, 575));
    EXPECT_FALSE(phone.shows("Heart"));
}

TEST(Timetable, ScrollsToJustBelowTheLatestBox) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Today, {{"0", "00", "0", "30"}, {"22", "00", "23", "00"}});
    // The two drags ask for 2800 in all, more than the page can scroll, so it comes to rest at its
    // end.
    phone.drag({540, 1800}, {540, 400});
    phone.drag({540, 1800}, {540, 400});
    phone.tap(1030, 1675);
    // Unscrolled, 22:30 would stand at 425 + 22.5 * 150 = 3800. The page has thus moved by 2125,
    // and the box ends at 1750.
    EXPECT_THAT(phone.find("Lungs"), IsAt(600, 1675));
    EXPECT_TRUE(phone.saved().workForToday.findEntry(2)->ticked.isTrue());
}

TEST(Timetable, TicksAgreeWithTheWorkOfTheDayAndWithTomorrow) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Today, {{"9", "00", "10", "00"}, {"10", "00", "11", "00"}});
    phone.tap(1030, 500);
    phone.showPage(HomePage::WorkOfTheDay);
    EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(145, 515)));
    // The first tap takes back Heart's tick, the others tick Lungs and Torts. Torts has no slot,
    // so the planning page then shows the tick of Lungs alone.
    for (const double y : {525, 625, 1000}) phone.tap(125, y);
    phone.showPage(HomePage::Planning);
    EXPECT_THAT(phone.findAll(tickImage), ElementsAre(IsAt(1050, 640)));

    phone.tap(1030, 650);
    EXPECT_FALSE(phone.shows(tickImage));
    EXPECT_EQ(dayLists(phone.saved()),
              "Anatomy(Heart#1 Lungs#2) Law(Torts#3x) | Anatomy(Heart#1>1 Lungs#2>2) Law(Torts#3>3x)");
}

TEST(Timetable, TheMarkOfTheLastColumnStopsShortOfTheScreensEdge) {
    for (const Display& display : {plainDisplay, displayWithInsets}) {
        Planner phone({.display = display});
        phone.learnThreeLessons();
        phone.plan(Day::Today, {{"9", "00", "10", "00"}});
        phone.tap(1030, 500);
        ASSERT_TRUE(phone.shows(tickImage));
        const Colour ofTheBox = phone.colourAt(900, 500);
        // 1079 is the last unit of the width. The heights lie within the box, which reaches from
        // 425 to 575, and pass the mark at 490.
        for (int y = 450; y < 530; y += 10) EXPECT_EQ(phone.colourAt(1079, y), ofTheBox) << y;
    }
}

TEST(Timetable, OneTouchTicksOnlyTheNearestOfOverlappingSquares) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Today, {{"9", "00", "9", "10"}, {"9", "10", "9", "20"}});
    // Ten minutes are 25 high, so the squares are centred at 437.5 and 462.5 and a touch at 450
    // would be as near to one as to the other. 447 and 453 fall on either side.
    phone.tap(1030, 447);
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Heart#1x Lungs#2) Law(Torts#3)");
    phone.tap(1030, 453);
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Heart#1x Lungs#2x) Law(Torts#3)");
}

TEST(Timetable, APlanForTomorrowIsTodaysTheNextDay) {
    Planner phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(1));
    phone.openEditor(Day::Tomorrow);
    phone.tap(clockImage);
    phone.enter({"14", "00", "15", "00"});
    phone.tap("Back button.png");
    // The same tap that ticks the lesson a day later: today's page must not react to a slot meant
    // for tomorrow.
    phone.tap(1030, 500);
    EXPECT_FALSE(phone.shows(tickImage));

    phone.restartOn(tomorrow);
    phone.showPage(HomePage::Planning);
    // The hours begin at 14:00 here, so a slot of one hour is centred at 425 + 75.
    EXPECT_THAT(phone.find("Heart"), IsAt(600, 500));
    phone.tap(1030, 500);
    EXPECT_TRUE(phone.shows(tickImage));
}

}  // namespace
}  // namespace varuno::test
