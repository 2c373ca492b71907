/*
 * Tests entering, changing and deleting the times of lessons in the planning editor. A tap on a
 * clock opens a row of four fields, and OK stores the slot, refuses it with alerts or drops it. A
 * tap on a stored slot offers Modify and Delete instead. The tests on a long list add the
 * scrolling that brings a low row up before its fields open, so they use bare touches and exact
 * waits.
 */
#include "daily/Planner.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The four parts are kept as typed text, so "9" and "08" are both stored without being padded or
// trimmed.
const TimeSlot morning{"9", "05", "10", "45"};
const std::string hours = "Hours cannot be greater than 23.";
const std::string midnight = "The upper limit is 23h59.";
const std::string minutes = "Minutes cannot be greater than 59.";
const std::string order = "The finishing time cannot be earlier than the starting time.";

TEST(PlanningEditor, EntersChangesAndDeletesASlotOnEitherDay) {
    for (const auto& [day, display] :
         {std::pair(Day::Today, displayWithInsets), {Day::Tomorrow, tabletDisplay}}) {
        Planner phone({.display = display});
        phone.learnThreeLessons();
        phone.openEditor(day);
        EXPECT_THAT(phone.find("Law"), StartsAt(30, 860));
        // Lessons are 125 apart under one topic; Law's heading at 860 pushes Torts down to 995.
        EXPECT_THAT(phone.findAll(clockImage), ElementsAre(IsAt(800, 510), IsAt(800, 635), IsAt(800, 995)));

        phone.tap(800, 635);
        EXPECT_THAT(phone.fields(),
                    ElementsAre(IsAt(135, 625), IsAt(285, 625), IsAt(575, 625), IsAt(725, 625)));
        EXPECT_EQ(phone.fields().at(3).placeholder, "45");
        // The third field is given "103" but keeps two characters, so the slot ends at 10h45.
        phone.enter({"9", "05", "103", "45"});
        EXPECT_EQ(phone.savedSlot(day, 2), morning);
        EXPECT_THAT(phone.find("9h05 - 10h45"), IsAt(830, 635));

        phone.tap(830, 635);
        EXPECT_THAT(phone.find("Modify"), IsAt(740, 725));
        phone.tap("Modify");
        EXPECT_EQ(phone.fields().at(1).text, "05");
        // Only the starting hour is typed; the other three parts must come from the stored slot.
        phone.enter({"08", nullptr, nullptr, nullptr});
        EXPECT_EQ(phone.savedSlot(day, 2), (TimeSlot{"08", "05", "10", "45"}));

        phone.tap("08h05 - 10h45");
        phone.tap("Delete");
        EXPECT_EQ(phone.savedSlot(day, 2), TimeSlot{});
        EXPECT_EQ(phone.findAll(clockImage).size(), 3);
    }
}

TEST(PlanningEditor, ARefusedNewSlotStaysOpenAndAnIncompleteOneIsDropped) {
    Planner phone;
    phone.learnThreeLessons();
    phone.openEditor(Day::Today);
    phone.tap(800, 510);
    const auto warningsFor = [&](const std::array<const char*, 4>& texts) {
        phone.enter(texts);
        return phone.warnings();
    };
    // 24h00 to 0h30 breaks three rules at once, and the alerts come in this fixed order.
    EXPECT_THAT(warningsFor({"24", "00", "0", "30"}), ElementsAre(hours, midnight, order));
    // 9h60 amounts to 600 minutes, the same as 10h00, so only the minutes are refused and not the
    // order.
    EXPECT_THAT(warningsFor({"9", "60", "10", "00"}), ElementsAre(minutes));
    // The refused row is still open with "10" and "00" at its end. The emptied minute makes the
    // slot incomplete, so it is dropped without a word about the 99.
    EXPECT_THAT(warningsFor({"99", "", nullptr, nullptr}), IsEmpty());
    EXPECT_THAT(phone.fields(), IsEmpty());
    EXPECT_EQ(phone.savedSlot(Day::Today, 1), TimeSlot{});

    phone.tap(800, 510);
    EXPECT_THAT(phone.fields(), testing::Each(Field(&Seen::text, "")));
    // An end equal to the start is accepted; only an earlier one is refused.
    EXPECT_THAT(warningsFor({"10", "0", "10", "0"}), IsEmpty());
    EXPECT_TRUE(phone.shows("10h0 - 10h0"));
}

TEST(PlanningEditor, ARefusedOrIncompleteChangeKeepsTheSlot) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Today, {morning});
    phone.tap("Add time");
    // An end at 8h45 comes before 9h05 and gives one alert, while an empty hour gives none. Either
    // way the row closes with the old slot kept, whereas a refused new slot stays open.
    for (const char* endHour : {"8", ""}) {
        phone.tap("9h05 - 10h45");
        phone.tap("Modify");
        phone.enter({nullptr, nullptr, endHour, nullptr});
        EXPECT_EQ(phone.warnings().size(), *endHour ? 1 : 0);
        EXPECT_THAT(phone.fields(), IsEmpty());
        EXPECT_EQ(phone.savedSlot(Day::Today, 1), morning);
    }
    phone.tap("9h05 - 10h45");
    // This lands on the clock of Torts, but while the choice is open it only closes it.
    phone.tap(800, 995);
    EXPECT_FALSE(phone.shows("Modify"));
    EXPECT_THAT(phone.fields(), IsEmpty());
}

TEST(PlanningEditor, TheTipComesOnceWithTheFirstSlotStored) {
    Planner phone({.language = Language::French});
    phone.learnThreeLessons();
    phone.prepare([](MyData& data) { data.work.firstTimeCreate2 = true; });
    phone.openEditor(Day::Today);
    phone.tap(800, 510);
    // OK on empty fields stores nothing, so the tip must wait for the next slot.
    phone.tap("OK");
    phone.tap(800, 510);
    phone.enter({"9", "0", "10", "0"});
    EXPECT_EQ(phone.answer("Ok"),
              (Alert{"Conseil!", "Appuyez sur un horaire pour le modifier ou le supprimer.", {"Ok"}}));
    EXPECT_TRUE(phone.saved().work.firstTimeCreate2.isFalse());
    phone.tap(800, 635);
    phone.enter({"9", "0", "10", "0"});
    EXPECT_FALSE(phone.alert());
}

struct LongEditor : testing::Test {
    // Ten lessons under one topic put the last row at 510 + 9 * 125 = 1635, low enough to need
    // scrolling.
    LongEditor() {
        phone.learnMany(10);
        phone.openEditor(Day::Today);
    }

    void touch(double x, double y) {
        phone.press(x, y);
        phone.release();
    }

    Planner phone;
};

TEST_F(LongEditor, ALowRowScrollsUpBeforeItOpensAndAHighOneJumpsBack) {
    touch(800, 1635);
    phone.wait(409ms);
    EXPECT_THAT(phone.fields(), IsEmpty());
    // The fields open at 410 ms and not before, once the row has come from 1635 to 960.
    phone.wait(1ms);
    EXPECT_THAT(phone.fields().at(0), IsAt(135, 950));
    phone.enter({"9", "05", "10", "45"});
    EXPECT_EQ(phone.savedSlot(Day::Today, 10), morning);

    phone.tap(830, 960);
    // Modify lies 90 below its row. The row is already in place, so the fields open with no wait.
    touch(740, 1050);
    EXPECT_THAT(phone.fields().at(0), IsAt(135, 950));
    phone.tap("OK");

    phone.turnWheel(540, 900, -2);
    touch(800, phone.find("Lesson 4").centre().y);
    // Lesson 4 belongs at 510 + 3 * 125 = 885 in an unscrolled list, and its fields stand 10
    // higher. The list goes back to its top at once.
    EXPECT_THAT(phone.fields().at(0), IsAt(135, 875));
    EXPECT_THAT(phone.find("Lesson 1"), StartsAt(50, 510));
}

TEST_F(LongEditor, NothingElseTakesATouchWhileTheRowIsOnItsWay) {
    touch(800, 1635);
    // Another clock, the back button, the bar, a tab and the menu button.
    for (const Point point : {Point{800, 510}, {1000, 1730}, {520, 1870}, {180, 220}, {75, 75}})
        touch(point.x, point.y);
    phone.fling({900, 400}, {200, 400});
    EXPECT_EQ(phone.title(), "Planning");
    phone.enter({"9", "05", "10", "45"});
    // The times went to Lesson 10, so the touch on the first clock at 510 did not take over.
    EXPECT_EQ(phone.savedSlot(Day::Today, 10), morning);
}

TEST_F(LongEditor, ARebuildCallsOffTheRowOnItsWay) {
    touch(800, 1635);
    // The refresh comes before the 410 ms are over; the opening still pending must not reach the
    // rebuilt rows.
    phone.stage().runEvent([&] { phone.context().shell.refreshAfterChange(PageSet::WorkAndPlanning); });
    phone.settle();
    EXPECT_THAT(phone.fields(), IsEmpty());
    phone.tap(800, 510);
    EXPECT_EQ(phone.fields().size(), 4);
}

}  // namespace
}  // namespace varuno::test
