/*
 * Drives the list of topics opened from the menu, by touches at design coordinates, and checks
 * both what is drawn and what is saved. A touch is made alone where a test looks at the state in
 * between, with a wait or a settle after it before the outcome is read. The rows are 270 units
 * apart, with names at 250, 520 and 790 on the default display, and each row's buttons lie 100
 * below its name. Topics are looked up in the saved work by position, so index 1 is Law.
 */
#include "browser/BrowserPhone.h"
#include "common/Palette.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point middleOfTheOpacitySlider{508, 1208};

TEST(TopicsScreen, ListsTheTopicsInTheirColoursWithTheirButtons) {
    BrowserPhone phone({.language = Language::French, .display = displayWithInsets});
    phone.open(MenuRow::Lessons);
    EXPECT_EQ(phone.title(), "Menu");
    EXPECT_THAT(phone.find("Anatomy").centre(), IsAt(540, 250));
    EXPECT_THAT(phone.find("Modifier la couleur").centre(), IsAt(200, 890));
    EXPECT_THAT(phone.find("Voir ou modifier les cours").centre(), IsAt(540, 890));
    EXPECT_THAT(phone.find("Modifier le nom").centre(), IsAt(880, 890));
    // The expected colour is read from the store rather than written here, so the test holds
    // whatever colour Law starts with.
    EXPECT_EQ(phone.find("Law").colour, colourOf(phone.saved().work.topic[1].colour));
}

TEST(TopicsScreen, ARenameShowsInTheRowAndOnTheHomePages) {
    BrowserPhone phone;
    phone.open(MenuRow::Lessons);
    phone.tapNameButton("Law");
    ASSERT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Law"));
    // The spaces around the name must be gone from both the row and the store.
    phone.type(phone.fields()[0], "  Civil law ");
    phone.touch({900, 730});
    // The editor closes at once, while the phone is still busy; only after settling are the new
    // row and the store checked.
    EXPECT_TRUE(phone.isBusy());
    EXPECT_THAT(phone.fields(), IsEmpty());
    phone.settle();

    EXPECT_THAT(phone.find("Civil law").centre(), IsAt(540, 520));
    EXPECT_EQ(phone.savedStore(), "Anatomy(Heart Lungs Bones) Civil law(Torts) Maths(Sets)");
    phone.tapBackArrow();
    EXPECT_EQ(phone.title(), "Work of the day");
    EXPECT_TRUE(phone.shows("Civil law"));
}

TEST(TopicsScreen, AfterAMergeTheRowsStandForTheRemainingTopics) {
    BrowserPhone phone;
    phone.open(MenuRow::Lessons);
    phone.tapNameButton("Anatomy");
    phone.enter("Law");
    EXPECT_THAT(phone.find("Law").centre(), IsAt(540, 250));
    // Renaming Anatomy to the name of another topic joins the two: Law takes the first place, with
    // its own lessons ahead of those it receives.
    EXPECT_EQ(phone.savedStore(), "Law(Torts Heart Lungs Bones) Maths(Sets)");
    // The day's entries move along and keep their numbers, 3, 1 and 2, rather than being counted
    // anew in their new order.
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Law(Torts#3 Heart#1x Lungs#2)");
    // Maths has moved from the third row to the second, so a row still tied to its old index would
    // not open Sets.
    phone.tapRowButton("Maths", 540);
    EXPECT_TRUE(phone.shows("Sets"));
}

TEST(TopicsScreen, AnUntouchedEmptyBlankOrOwnNameOnlyClosesTheEditor) {
    BrowserPhone phone;
    phone.open(MenuRow::Lessons);
    // Null leaves the field untouched. It needs the cast because the list's element type cannot be
    // deduced from a bare nullptr beside strings.
    for (const char* typed : {static_cast<const char*>(nullptr), "", "   ", " Law "}) {
        phone.tapNameButton("Law");
        if (typed) phone.type(phone.fields().at(0), typed);
        phone.touch(phone.find("OK").centre());
        EXPECT_TRUE(phone.isBusy());
        phone.settle();
        EXPECT_FALSE(phone.shows("OK"));
        EXPECT_EQ(phone.savedStore(), storeAtStart);
    }
}

TEST(TopicsScreen, NothingElseAnswersWhileANameIsEdited) {
    BrowserPhone phone;
    phone.addTopics(10);
    phone.open(MenuRow::Lessons);
    phone.tapNameButton("Law");
    // The three columns of buttons, on Anatomy's row at 350 and on Law's own at 620.
    for (const double x : {200, 540, 880}) {
        phone.tap(x, 350);
        phone.tap(x, 620);
    }
    phone.tapBackArrow();
    phone.drag({20, 1500}, {20, 900});
    ASSERT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Law"));
    // The field is still 10 below the name's place at 520, so the drag of 600 did not scroll the
    // list.
    EXPECT_THAT(phone.fields()[0].centre(), IsAt(540, 530));

    phone.tap("OK");
    phone.drag({20, 1500}, {20, 1400});
    // With the editor closed the same gesture works again: 100 units up takes Law from 520 to 420.
    EXPECT_THAT(phone.find("Law").centre(), IsAt(540, 420));
}

TEST(TopicsScreen, TheLastRowOfALongListComesToTheMiddleToBeRenamed) {
    BrowserPhone phone({.display = tabletDisplay});
    phone.addTopics(10);
    phone.open(MenuRow::Lessons);
    phone.turnWheel(540, 900, 100);
    phone.tapNameButton("Topic 10");
    EXPECT_THAT(phone.fields().at(0).centre(), IsAt(540, 870));
    EXPECT_THAT(phone.find("OK").centre(), IsAt(900, 1070));
    phone.enter("Last");
    // The name stays where the field was, 10 units above it, instead of the list going back to its
    // end.
    EXPECT_THAT(phone.find("Last").centre(), IsAt(540, 860));
}

TEST(TopicsScreen, AFieldIsNotLeftOverTheTitleBar) {
    BrowserPhone phone;
    phone.addTopics(10);
    phone.open(MenuRow::Lessons);
    // The list moves up by 450, which brings Law's buttons from 620 to 170 and would put its field
    // at 80, over the title bar.
    phone.drag({20, 1500}, {20, 1050});
    phone.press(880, 170);
    phone.release();
    ASSERT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Law"));
    EXPECT_GE(phone.fields()[0].box.top, 150);
}

TEST(TopicsScreen, AFieldOpenedWhileTheListStillGlidesStaysClearOfTheTitleBar) {
    BrowserPhone phone;
    phone.addTopics(10);
    phone.open(MenuRow::Lessons);
    // A low row sets off towards the middle, and is renamed before it gets there.
    phone.touch({880, phone.find("Topic 3").centre().y + 100});
    phone.wait(50ms);
    phone.type(phone.fields().at(0), "Renamed");
    phone.touch(phone.find("OK").centre());
    phone.wait(200ms);
    phone.touch({880, phone.find("Maths").centre().y + 100});
    phone.wait(50ms);
    ASSERT_THAT(phone.wordsOf(phone.fields()), ElementsAre("Maths"));
    const double opened = phone.fields()[0].box.top;
    phone.settle();
    // What remains of the glide must not carry the open field along.
    EXPECT_EQ(phone.fields()[0].box.top, opened);
    EXPECT_GE(opened, 150);
}

TEST(TopicsScreen, ThePickersOkRecoloursTheTopicAndItsCancelDoesNot) {
    BrowserPhone phone;
    const StoredColour before = phone.saved().work.topic[1].colour;
    phone.open(MenuRow::Lessons);
    phone.tapColourButton("Law");
    phone.tap("Cancel");
    EXPECT_EQ(phone.saved().work.topic[1].colour, before);
    EXPECT_EQ(phone.find("Law").colour, colourOf(before));

    phone.tapColourButton("Law");
    // Nothing is picked before OK, so the colour stored is the one the picker opens with.
    phone.tap("OK");
    EXPECT_EQ(phone.find("Law").colour, palette::red);
    EXPECT_EQ(phone.colourAt(40, 570), palette::red);
    const MyData saved = phone.saved();
    const StoredColour red{1, 0, 0};
    EXPECT_EQ(saved.work.topic[1].colour, red);
    // Tomorrow's work holds a colour of its own for the topic, which has to change with the main
    // one.
    EXPECT_EQ(saved.workForTomorrow.topic[1].colour, red);
    phone.tapBackArrow();
    EXPECT_EQ(phone.find("Law").colour, palette::red);
}

TEST(TopicsScreen, AChosenOpacityShowsUntilTheScreenIsBuiltAgain) {
    BrowserPhone phone;
    phone.addTopics(20);
    phone.open(MenuRow::Lessons);
    phone.tapColourButton("Law");
    phone.tap(middleOfTheOpacitySlider);
    phone.tap("OK");
    const double opacity = phone.saved().work.topic[1].aColor.value();
    // Shows that the slider took the tap; at full opacity the comparisons below would prove
    // nothing.
    EXPECT_LT(opacity, 0.9);
    phone.turnWheel(540, 900, 100);
    phone.turnWheel(540, 900, -100);
    EXPECT_EQ(phone.find("Law").colour, palette::red.withAlpha(opacity));

    // Going into the topic and back builds the screen again, and the name is then drawn in plain
    // red.
    phone.tapRowButton("Law", 540);
    phone.tap("Back button.png");
    EXPECT_EQ(phone.find("Law").colour, palette::red);
}

TEST(TopicsScreen, AnEndlessNameIsCutOnScreenAndStoredWhole) {
    BrowserPhone phone;
    const std::string name(10'000, 'm');
    phone.prepare([&](MyData& data) { data.work.topic[2].name = name; });
    phone.open(MenuRow::Lessons);
    for (const Seen& text : phone.texts()) EXPECT_LE(text.box.width, 1000);
    // The third row is reached by its place, 790 + 100, since its name is not shown whole.
    phone.tap(880, 890);
    phone.tap("OK");
    // OK on an untouched field must not write the shortened text back over the 10,000 letters.
    EXPECT_EQ(phone.saved().work.topic[2].name, name);
}

}  // namespace
}  // namespace varuno::test
