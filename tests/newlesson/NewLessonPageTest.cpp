/*
 * Exercises the new-lesson page through a simulated phone: its fields, its list chooser, the topic
 * picker opened from it and the hints that a beginner meets first. Most tests fill or touch the
 * form, go through some disturbance such as the menu, a change of language or a new day, and
 * compare the fields with what they held before. The fields are absent while the menu, the topic
 * picker or the hints are shown, so an empty fields() serves as the sign that one of these is in
 * front.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "newlesson/Form.h"

namespace varuno::test {
namespace {

constexpr Point frenchRing{340, 1005};
// Also what is left of "079" and "20261" once the day is cut to two characters and the year to
// four. The trailing space and the empty month must survive as they are.
const Strings typed{"Law ", "Torts", "07", "", "2026"};

// Starts from whichever page is shown and goes back to it: the last tap leaves the menu.
void switchToFrench(Phone& phone) {
    phone.open(MenuRow::Language);
    phone.tap(frenchRing);
    phone.tap("OK");
    phone.tapBackArrow();
}

TEST(NewLessonPage, TheFieldsStartOnTodayAndKeepWhatWasTypedThroughTheMenuButNotARestart) {
    Form phone({.display = displayWithInsets});
    EXPECT_EQ(phone.values(), blankForm);
    EXPECT_NEAR(phone.fields().at(1).centre().y, 775, 2);
    phone.fill({"Law ", "Torts", "079", "", "20261"});
    EXPECT_EQ(phone.values(), typed);
    phone.openMenu();
    EXPECT_TRUE(phone.fields().empty());
    phone.tapBackArrow();
    EXPECT_EQ(phone.values(), typed);

    phone.showPage(HomePage::Planning);
    phone.openMenu();
    phone.tapBackArrow();
    phone.showPage(HomePage::NewLesson);
    EXPECT_EQ(phone.values(), typed);

    // Changes no data; it is here for the fresh start that comes with it, after which the form is
    // blank again.
    phone.prepare([](MyData&) {});
    phone.showPage(HomePage::NewLesson);
    EXPECT_EQ(phone.values(), blankForm);
}

TEST(NewLessonPage, AListIsChosenWithinItsBandAndTheChoiceIsNotSaved) {
    Form phone;
    const std::string before = phone.file("selectedList.json");
    // The touches build on one another, so their order matters. At x 150, a touch at y 1590 leaves
    // the first list chosen and one at 1575 leaves the second chosen: between the two rows lies a
    // strip that changes nothing. Further right, at x 260, even the height of the second row does
    // not choose it.
    const std::pair<Point, double> touches[]{{{150, 1590}, 1500},
                                             {{260, 1650}, 1500},
                                             {{120, 1605}, 1650},
                                             {{150, 1575}, 1650},
                                             {{240, 1565}, 1500}};
    for (const auto& [point, tickY] : touches) {
        phone.tap(point);
        EXPECT_NEAR(phone.tickY(), tickY, 1) << point.x << ", " << point.y;
    }
    // Sideways over the chooser, a drag scrolls the Js and J0+ goes out of sight, while the page
    // stays. The drag at y 660 below, above the chooser, turns the page.
    phone.drag({900, 1400}, {200, 1400});
    EXPECT_EQ(phone.title(), "New lesson");
    EXPECT_FALSE(phone.shows("J0+"));
    phone.tap(secondList);
    EXPECT_EQ(phone.myData().selectedList.name, "2");
    EXPECT_EQ(phone.file("selectedList.json"), before);

    phone.drag({200, 660}, {1000, 660});
    EXPECT_EQ(phone.title(), "Planning");
}

TEST(NewLessonPage, ABuildDuringTheRolloverWaitsForItsEnd) {
    Form phone;
    // The rebuild is asked for first and the new day is noticed in the same event, so both are
    // pending at once. The fields are still missing 100 ms later and then appear with the 16th,
    // not with the day on which the rebuild was asked for.
    phone.stage().runEvent([&] {
        phone.context().shell.refreshAfterChange(PageSet::NewLessonOnly);
        phone.setDate(tomorrow);
        phone.context().shell.checkStoredDate();
    });
    phone.wait(100ms);
    EXPECT_TRUE(phone.fields().empty());
    phone.settle();
    EXPECT_EQ(phone.values(), (Strings{"", "", "16", "3", "2027"}));
}

TEST(NewLessonPage, AChangeOfLanguageRelabelsItWithOrWithoutItsFields) {
    // The topic's placeholder depends on the page that was showing when the language changed: the
    // short one from Planning, the longer one from the form itself. The other texts are the same
    // either way.
    for (const auto& [page, placeholder] :
         {std::pair{HomePage::Planning, "Thème"}, {HomePage::NewLesson, "Thème/ matière"}}) {
        Form phone;
        phone.showPage(page);
        switchToFrench(phone);
        phone.showPage(HomePage::NewLesson);
        for (const char* text : {"Thème", "Cours", "Date de J0", "Liste choisie:", "liste"})
            EXPECT_TRUE(phone.shows(text)) << text;
        EXPECT_EQ(phone.fields().at(0).placeholder, placeholder);
        EXPECT_EQ(phone.fields().at(1).placeholder, "Cours");
    }
}

TEST(NewLessonPage, TheRelabelledCaptionStillFitsUnderTheDiagonal) {
    Form phone({.display = tabletDisplay});
    switchToFrench(phone);
    // The size after relabelling is compared with that of a page built in French from the start,
    // so that both ways must fit the caption alike.
    const int relabelled = phone.find("liste").fontSize;
    phone.restart();
    phone.showPage(HomePage::NewLesson);
    EXPECT_EQ(relabelled, phone.find("liste").fontSize);
}

TEST(TopicPicker, OnlyATouchOutsideItsBoxClosesItAndTheFieldsComeBackAsTheyWere) {
    Form phone({.display = displayWithInsets});
    phone.startWith("Anatomy", "Heart");
    phone.fill(typed);
    // The third of these points lies on the second list's row. Closing the picker must use up that
    // touch, or the list would change too; hence the check that list 1 is still selected.
    for (const Point outside : {Point{60, 700}, {1020, 700}, {150, 1650}, {540, 220}, {540, 1915}}) {
        phone.tap(moreButton);
        for (const Point inside : {Point{85, 700}, {150, 448}, {900, 420}, okButton}) phone.tap(inside);
        EXPECT_TRUE(phone.fields().empty());
        phone.tap(outside);
        EXPECT_EQ(phone.values(), typed) << outside.x << ", " << outside.y;
        EXPECT_EQ(phone.myData().selectedList.name, "1");
    }
}

TEST(TopicPicker, ItScrollsToALongNameAndHandsItOverWhole) {
    Form phone;
    const std::string longName(10'000, 'w');
    phone.prepare([&](MyData& data) {
        for (const char* topic : {"A", "B", "C", "D", "E", "F", "G", "H"})
            addLesson(data, topic, topic, startDay);
        addLesson(data, longName, "Long", startDay);
    });
    phone.showPage(HomePage::NewLesson);
    phone.fill(typed);
    phone.tap(moreButton);
    phone.drag({800, 1100}, {800, 400});
    const Seen last = phone.texts().back();
    // The name is far too long for the screen, so its text has to stay within the right edge, yet
    // the tap below must put its 10,000 letters into the topic field and leave the others alone.
    EXPECT_LE(last.box.right(), 990);
    phone.tap(last.centre());
    EXPECT_EQ(phone.values(), (Strings{longName, "Torts", "07", "", "2026"}));
}

// As a drag does: down as far as there is room, then across to the last J of the longest list, and back.
TEST(NewLessonPage, TheWheelScrollsTheListChooserBothWays) {
    Form phone;
    // The new last row holds a single J, so 154 can only be reached along another, longer list.
    phone.prepare([](MyData& data) { data.listOfJs.push_back({"3", {"2"}}); });
    phone.showPage(HomePage::NewLesson);
    const Box first = phone.find("J0+").box;
    EXPECT_FALSE(phone.shows("154"));
    // A notch at a time, as a wheel turns.
    const auto turn = [&](int notch) {
        for (int notches = 0; notches < 20; ++notches) phone.turnWheel(540, 1540, notch);
        phone.settle();
    };
    turn(1);
    EXPECT_TRUE(phone.shows("154"));
    // The label is still there, so the chooser scrolled and not the whole page.
    EXPECT_TRUE(phone.shows("Date of D0"));
    turn(-1);
    EXPECT_EQ(phone.find("J0+").box.topLeft(), first.topLeft());
}

TEST(NewLessonHints, TheyWaitOnThePageUntilOneTouchEndsThemForGood) {
    Form phone({.experience = Experience::Beginner});
    phone.restart();
    phone.showPage(HomePage::NewLesson);
    phone.openMenu();
    phone.tapBackArrow();
    // Exactly one: coming back from the menu must not lay a second set of hints over the first.
    EXPECT_EQ(phone.findAll("Enter the class").size(), 1U);
    EXPECT_TRUE(phone.fields().empty());

    // Without hints this drag turns to Planning. Here it only ends them: the advice appears, and
    // after OK the form is still in front.
    phone.drag({200, 660}, {1000, 660});
    EXPECT_EQ(phone.answer("OK").title, "Advice!");
    EXPECT_FALSE(phone.shows("Enter the class"));
    EXPECT_EQ(phone.values(), blankForm);
    const WorkRecord work = phone.saved().work;
    // One touch settles the hints of the other page as well, and the saved data says so at once,
    // without waiting for a restart.
    EXPECT_TRUE(work.tutoNL.isFalse() && work.tuto1WFT.isFalse() && work.tuto11WFT.isFalse());
    phone.showPage(HomePage::WorkOfTheDay);
    EXPECT_FALSE(phone.shows("Arrow to show.png"));
    EXPECT_TRUE(phone.isAtRest());

    phone.restart();
    phone.showPage(HomePage::NewLesson);
    EXPECT_EQ(phone.values(), blankForm);
}

TEST(NewLessonHints, EachStandsAboveItsRuleAndOnlyTheLessonHintKeepsTheTopicHintsSize) {
    // In French the topic hint has to shrink to fit its 100 units.
    Form phone({.language = Language::French, .display = tabletDisplay, .experience = Experience::Beginner});
    phone.restart();
    phone.showPage(HomePage::NewLesson);
    const Seen topic = phone.find("Entrez le thème, la matière ou sélectionnez en un(e) pré-existant(e)");
    const Seen lesson = phone.find("Entrez le cours");
    const Seen date = phone.find("Entrez la date du premier apprentissage");
    const Seen lists = phone.find("Sélectionnez une liste d'intervalles de révision (une liste de Js)");
    const Seen arrow = phone.find("Third arrow.png");

    EXPECT_LT(topic.fontSize, phone.context().font(FontSize::size60));
    EXPECT_EQ(lesson.fontSize, topic.fontSize);
    EXPECT_GT(date.fontSize, topic.fontSize);
    // Left edge and bottom of each hint. The bottom is what is fixed, so a hint that shrinks still
    // stands on its rule.
    const std::tuple<Seen, double, double> corners[]{{topic, 65, 555}, {lesson, 65, 830}, {date, 110, 1160}};
    for (const auto& [hint, left, bottom] : corners) {
        EXPECT_NEAR(hint.box.left, left, 1) << hint.text;
        EXPECT_NEAR(hint.box.bottom(), bottom, 1) << hint.text;
        EXPECT_LE(hint.box.height, 100) << hint.text;
    }
    EXPECT_NEAR(arrow.box.left, 200, 1);
    EXPECT_NEAR(arrow.box.height, 150, 1);
    // 1575 is midway between the list rows at 1500 and 1650, and the text beside the arrow shares
    // that height.
    EXPECT_NEAR(arrow.centre().y, 1575, 1);
    EXPECT_NEAR(lists.box.left, arrow.box.right() + 10, 1);
    EXPECT_NEAR(lists.centre().y, 1575, 1);
    EXPECT_LE(lists.box.right(), 1000);
}

}  // namespace
}  // namespace varuno::test
