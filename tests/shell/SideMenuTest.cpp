/*
 * Opens and closes the side menu by button, arrow, pull and fling, and checks that the page
 * beneath comes back as it was left. expectOpen and expectClosed describe the two states of rest,
 * and the tests interrupt the slides between them. The later tests watch the form's text fields,
 * which have to be absent while the menu or a screen covers the form.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"

namespace varuno::test {
namespace {

using testing::IsEmpty;

// Lets no time pass, so a second touch can land while the first one's animation is still running.
void touch(Phone& phone, Point at) {
    phone.press(at.x, at.y);
    phone.release();
}

void expectOpen(const Phone& phone) {
    EXPECT_EQ(phone.title(), "Menu");
    // The left edge shows that the menu has slid all the way in and is not merely visible.
    EXPECT_NEAR(phone.find("Watch tutorial").box.left, 150, 0.01);
    EXPECT_EQ(phone.findAll("Arrow.png").size(), 1U);
    EXPECT_FALSE(phone.shows("Deploy.png"));
}

void expectClosed(const Phone& phone, std::string_view title) {
    EXPECT_EQ(phone.title(), title);
    EXPECT_EQ(phone.findAll("Deploy.png").size(), 1U);
    EXPECT_TRUE(phone.shows("WFT 2.png"));
    EXPECT_FALSE(phone.shows("Arrow.png") || phone.shows("Watch tutorial"));
}

TEST(SideMenu, StaysOpenUnlessPulledMoreThanHalfWay) {
    Phone phone;
    phone.openMenu();
    for (const Point stray : {Point{900, 900}, {900, 220}, {400, 75}, {400, 335}, {400, 500}})
        phone.tap(stray);
    phone.drag({400, 240}, {400, 280});
    phone.drag({300, 240}, {700, 240});
    // This pull covers 375 and the next one 380, so the two lie on either side of the limit. The
    // shorter one must let the menu slide back open.
    phone.drag({600, 240}, {225, 240});
    expectOpen(phone);
    phone.drag({600, 240}, {220, 240});
    expectClosed(phone, "Work of the day");
}

TEST(SideMenu, EveryScreenReturnsToThePageThatWasLeft) {
    Phone phone({.display = displayWithInsets});
    phone.showPage(HomePage::Planning);
    // Counted with the page in place and the menu closed. Each round must end on the same number,
    // or a screen has left objects behind.
    const std::size_t objects = phone.objectCount();
    for (const MenuRow row :
         {MenuRow::Lessons, MenuRow::NewList, MenuRow::MyLists, MenuRow::AllDates, MenuRow::Week}) {
        phone.open(row);
        EXPECT_EQ(phone.title(), "Menu");
        EXPECT_FALSE(phone.shows("WFT 2.png") || phone.shows("Watch tutorial"));
        phone.tapBackArrow();
        expectClosed(phone, "Planning");
        EXPECT_EQ(phone.objectCount(), objects);
    }
}

TEST(SideMenu, InputDuringItsAnimationsLeavesItWhole) {
    // The menu button and the back arrow share this spot, so a second touch could undo the first
    // if it were taken during the slide.
    constexpr Point button{65, 75};
    Phone phone;
    // Runs with delays of 0, 70, 140 and 210 ms, to interrupt the slides at different stages.
    for (Milliseconds delay = 0ms; delay < 280ms; delay += 70ms) {
        touch(phone, button);
        phone.wait(delay);
        touch(phone, button);
        // Lands on a row of the menu; the screen it opens is the one with Monday on it.
        touch(phone, {400, 900});
        phone.settle();
        EXPECT_TRUE(phone.shows("Monday"));
        touch(phone, button);
        phone.wait(delay);
        touch(phone, button);
        phone.settle();
        expectClosed(phone, "Work of the day");

        touch(phone, button);
        phone.wait(delay);
        phone.fling({600, 900}, {300, 900});
        expectClosed(phone, "Work of the day");

        // A pull from the edge that covers 90 falls short of opening the menu, and the touch on
        // the button as it slides back must not open it either.
        phone.press(10, 900);
        phone.wait(2000ms);
        phone.moveTo(100, 900);
        phone.release();
        phone.wait(delay / 2);
        touch(phone, button);
        phone.settle();
        expectClosed(phone, "Work of the day");
    }
}

TEST(SideMenu, TheFormsFieldsGiveWayAndComeBackWithWhatWasTyped) {
    Phone phone;
    // As in the data of an older version.
    phone.prepare([](MyData& data) { data.work.tutoNL = Flag{}; });
    phone.showPage(HomePage::NewLesson);
    phone.type(540, 505, "Anatomy");
    // The arrow, a fling to the left, and a detour through another screen: each has to bring back
    // the five fields with their text.
    const std::vector<Action> ways{[&] { phone.tapBackArrow(); },
                                   [&] {
                                       phone.fling({600, 900}, {300, 900});
                                   },
                                   [&] { phone.tapRow(MenuRow::Week), phone.tapBackArrow(); }};
    for (const Action& close : ways) {
        phone.openMenu();
        EXPECT_THAT(phone.fields(), IsEmpty());
        close();
        ASSERT_EQ(phone.fields().size(), 5U);
        EXPECT_EQ(phone.fields()[0].text, "Anatomy");
    }
}

TEST(SideMenu, ARolloverBeneathAScreenBringsNoFieldsOverIt) {
    Phone phone;
    phone.showPage(HomePage::NewLesson);
    // The day changes while the form is showing, but the screen opened next covers it by the time
    // the page is renewed. The new form must hold its fields back until then.
    phone.setDate(tomorrow);
    phone.open(MenuRow::Lessons);
    EXPECT_THAT(phone.fields(), IsEmpty());
    phone.tapBackArrow();
    ASSERT_EQ(phone.fields().size(), 5U);
    // The day field of the renewed form holds the new date, so the page did roll over.
    EXPECT_EQ(phone.fields()[2].text, "16");
}

TEST(SideMenu, TheFormsHintStaysSingleAcrossAnOpening) {
    Phone phone({.experience = Experience::Beginner});
    phone.showPage(HomePage::NewLesson);
    phone.openMenu();
    phone.tapBackArrow();
    // The hint must not be added a second time on return, and while it is up the form has no
    // fields.
    EXPECT_EQ(phone.findAll("Enter the class").size(), 1U);
    EXPECT_THAT(phone.fields(), IsEmpty());
}

}  // namespace
}  // namespace varuno::test
