/*
 * Drives the editor of a single list by touch and checks its warnings, its layout and the data
 * that ends up saved. openEditorOnHeart prepares two lists and one lesson, and both fixtures start
 * from it: one runs in English and in French, the other relies on English labels. An edit selects
 * a J or the list's name, types in the field that opens and taps that field's OK. The tests then
 * read phone.saved(), or compare it with a copy taken beforehand where nothing may change. edit
 * and rename leave a warning open, so a test that expects one has to answer it.
 */
#include "lists/ListsPhone.h"
#include "shell/Saver.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

// Tapped by position, since Modify can show for the name and for a J at once, and OK for a field
// and for the whole screen.
constexpr Point renameButton{860, 250};
constexpr Point renameOk{800, 505};
constexpr Point bottomOk{540, 1800};
constexpr double daysRow = 750;

// A button over the selected J, and the OK of the field that it opens.
struct JAction {
    Phrase label;
    Point ok;
};

constexpr JAction modifyJ{modify, {540, 900}};
constexpr JAction addBefore{{"before", "J avant"}, {840, 850}};
constexpr JAction addAfter{{"after", "J après"}, {840, 850}};

// The typed text replaces what the field held: 21 typed over 20 gives 21, not 2021.
void edit(ListsPhone& phone, std::string_view j, const JAction& action, std::string_view typed) {
    phone.actOnJ(j, action.label);
    phone.typeInTheField(typed);
    phone.tap(action.ok);
}

void rename(ListsPhone& phone, std::string_view name) {
    phone.tap(renameButton);
    phone.typeInTheField(name);
    phone.tap(renameOk);
}

bool showsTheEditor(const ListsPhone& phone) {
    return phone.shows(phone.say({"List name:", "Nom de la liste:"}));
}

// One lesson, learnt 15 days ago, on a list that makes it due neither today nor tomorrow.
void openEditorOnHeart(ListsPhone& phone) {
    // The lesson dates from 28/2/2027 and today is 15/3, so 10 fell on 10/3 and 20 comes on 20/3.
    // A J of 15 would be due today and one of 16 tomorrow, which the tests use to move Heart
    // between the day lists.
    phone.setLists({{"Main", {10, 20, 30}}, {"Other", {15}}});
    phone.addLesson("Anatomy", "Heart", daysAgo(15));
    phone.openEditor(0);
}

// Each test begins with the editor open on Main, the list that Heart follows.
class ListEditor : public InEitherLanguage {
protected:
    ListEditor() { openEditorOnHeart(phone); }

    LessonRecord savedHeart() const { return phone.saved().work.lessonAt({0, 0}); }
};
// The empty prefix keeps the test names short, with the language as their ending.
INSTANTIATE_TEST_SUITE_P(, ListEditor, bothLanguages, languageName);

TEST_P(ListEditor, EveryEditReachesTheDatesAndBothDayLists) {
    // 28/2 plus 15 days is today, so Heart enters both day lists. The zero of 015 is kept in the
    // text of the list but does not affect the date.
    edit(phone, "20", modifyJ, "015");
    EXPECT_EQ(phone.lineAt(daysRow), (Words{"Main", "J0+", "10", "015", "30"}));
    EXPECT_EQ(savedHeart().dates, (Words{"10/3/2027", "15/3/2027", "30/3/2027"}));
    EXPECT_EQ(dayLists(phone.saved()), "Anatomy(Heart#1) | Anatomy(Heart#1>1)");

    phone.actOnJ("015", erase);
    EXPECT_EQ(phone.savedJs(0), (Words{"10", "30"}));
    EXPECT_EQ(dayLists(phone.saved()), " | ");

    // 28/2 plus 16 days is 16/3, so the lesson shows up for tomorrow and not for today.
    edit(phone, "30", addBefore, "16");
    EXPECT_EQ(dayLists(phone.saved()), " | Anatomy(Heart#2)");

    edit(phone, "30", addAfter, "31");
    EXPECT_EQ(phone.savedJs(0), (Words{"10", "16", "30", "31"}));
    EXPECT_EQ(savedHeart().dates, (Words{"10/3/2027", "16/3/2027", "30/3/2027", "31/3/2027"}));
    EXPECT_EQ(phone.savedJs(1), Words{"15"});
}

TEST_P(ListEditor, RefusesAJOutOfOrderAndStartsAfresh) {
    constexpr Phrase greater{"It is impossible to modify, the D entered is greater than the next one",
                             "Modification impossible, le J entré est supérieur au suivant."};
    constexpr Phrase equalToNext{"It is impossible to modify, the D entered is equal to the next one",
                                 "Modification impossible, le J entré est égal au suivant."};
    constexpr Phrase equalToPrevious{"It is impossible to modify, the D entered is equal to the previous one",
                                     "Modification impossible, le J entré est égal au précédent."};
    // The neighbours depend on the action: modifying 20 compares with 10 and 30, adding before it
    // with 10 and 20, adding after it with 20 and 30. For 20000, a modification reports the next J
    // while an addition reports the limit. Thirty nines exceed a 64-bit integer and must still be
    // refused as too large, not wrap round to a small number.
    const std::vector<std::tuple<JAction, std::string, Phrase>> cases{
        {modifyJ, "9", smaller},          {modifyJ, "20000", greater},
        {addBefore, "20", equalToNext},   {addAfter, "020", equalToPrevious},
        {addBefore, "20000", aboveLimit}, {addAfter, std::string(30, '9'), aboveLimit}};
    const MyData before = phone.saved();
    for (const auto& [action, typed, refusal] : cases) {
        SCOPED_TRACE(typed);
        edit(phone, "20", action, typed);
        phone.expectWarning(refusal);
        // Selecting 20 shifts the row by 35 to bring it from 575 to the middle at 540, which would
        // leave 10 at 390. Finding 10 at 425 shows that the row is back at rest with nothing
        // selected.
        EXPECT_NEAR(phone.find("10").centre().x, 425, 1);
        EXPECT_TRUE(phone.fields().empty());
    }
    EXPECT_EQ(phone.saved(), before);
}

TEST_P(ListEditor, KeepsTheOnlyJOfAList) {
    // Goes back to the overview, where the list with a single J can be opened.
    phone.tap(bottomOk);
    phone.tapModify(1);
    phone.actOnJ("15", erase);
    phone.expectWarning({"You cannot delete this D as it is the only one.",
                         "Vous ne pouvez pas supprimer ce J car c'est le seul."});
    EXPECT_EQ(phone.savedJs(1), Words{"15"});
}

TEST_P(ListEditor, RenamesAListWithItsLessonsOnceTheNameIsFree) {
    // Names are compared once trimmed, so this one collides with the second list. Unlike a refused
    // J, a refused name stays in its field, and while that field is open neither the bottom OK nor
    // a J reacts.
    rename(phone, " Other ");
    phone.expectWarning(nameTaken);
    phone.tap(bottomOk);
    phone.tap("20");
    EXPECT_FALSE(phone.shows(phone.say(erase)));
    EXPECT_EQ(phone.fields().at(0).text, " Other ");

    // Only the outer spaces go; the double space inside is part of the name.
    phone.typeInTheField(" other  one ");
    phone.tap(renameOk);
    EXPECT_EQ(phone.lineAt(375), Words{"other  one"});
    // The name is stored in the list, in the selected list and in the lesson, and a rename has to
    // reach all three.
    EXPECT_EQ(phone.saved().listOfJs[0].name, "other  one");
    EXPECT_EQ(phone.saved().selectedList.name, "other  one");
    EXPECT_EQ(savedHeart().listName, "other  one");
}

TEST_P(ListEditor, HintComesBackWithEveryRebuildUntilTurnedOff) {
    phone.prepare([](MyData& data) { data.work.showInModifyJ = true; });
    // The editor has to be opened again, because the fixture opened it before the hint was
    // switched on.
    phone.openEditor(0);
    const std::string close = phone.say({"OK", "Ok"});
    EXPECT_THAT(
        phone.answer(close).message,
        testing::StartsWith(phone.say({"Tap a D to display possible actions.\nIf you",
                                       "Touchez un J pour faire apparaitre les actions possibles.\nSi"})));
    // A refused edit rebuilds the editor too, so the hint follows once the warning is answered.
    // Its button reads Ok in French, unlike the OK of the warnings.
    edit(phone, "20", modifyJ, "9");
    phone.expectWarning(smaller);
    phone.answer(close);
    rename(phone, "New");
    phone.answer(phone.say({"Don't show again", "Ne plus afficher"}));
    EXPECT_TRUE(phone.saved().work.showInModifyJ.isFalse());
    rename(phone, "Newer");
    EXPECT_FALSE(phone.alert());
}

class ListEditorTouches : public testing::Test {
protected:
    ListEditorTouches() { openEditorOnHeart(phone); }

    ListsPhone phone;
};

TEST_F(ListEditorTouches, OnlyTheInsideOfAJSelectsItAndBringsItToTheMiddle) {
    // The cell of 10 is centred on (425, 750) and reaches 75 each way, edges excluded: x = 500, y
    // = 675 and y = 825 miss. The points at 125 and 275 hit the name and J0+, which cannot be
    // selected.
    for (const Point miss : {Point{425, 600}, {125, 750}, {275, 750}, {500, 750}, {425, 675}, {425, 825}}) {
        phone.tap(miss);
        EXPECT_FALSE(phone.shows("Delete")) << miss.x << ", " << miss.y;
    }
    // One unit inside the corner (800, 825) of the cell of 30, whose centre is at 725.
    phone.tap(799, 824);
    EXPECT_NEAR(phone.find("30").centre().x, 540, 1);
    EXPECT_NEAR(phone.find("Delete").centre().x, 255, 1);
    phone.tap(540, 1000);
    EXPECT_FALSE(phone.shows("Delete"));
}

TEST_F(ListEditorTouches, WorkWaitsBehindTheOverlayWithTheFieldGone) {
    phone.actOnJ("20", modifyJ.label);
    EXPECT_EQ(phone.fields().at(0).text, "20");
    phone.typeInTheField("21");
    phone.press(540, 900);
    phone.release();
    // The edit runs 150 ms after the release: at 149 the overlay is up and the old value still
    // saved. The file follows after a further saveDelay.
    phone.wait(149ms);
    EXPECT_TRUE(phone.shows("Updating data"));
    EXPECT_TRUE(phone.fields().empty());
    EXPECT_EQ(phone.savedJs(0)[1], "20");
    phone.wait(1ms);
    EXPECT_FALSE(phone.shows("Updating data"));
    phone.wait(shell::saveDelay);
    EXPECT_EQ(phone.savedJs(0)[1], "21");
}

TEST_F(ListEditorTouches, AFieldWithNothingNewClosesInSilence) {
    const MyData before = phone.saved();
    phone.actOnJ("20", addBefore.label);
    EXPECT_EQ(phone.fields().at(0).placeholder, "1");
    phone.tap(addBefore.ok);
    edit(phone, "20", modifyJ, "");
    // Blank names and the present name with spaces around it count as no change, so no warning may
    // appear.
    for (const char* name : {"", "   ", " Main "}) rename(phone, name);
    phone.tap(renameButton);
    phone.tap(renameOk);

    EXPECT_TRUE(phone.fields().empty());
    EXPECT_EQ(phone.saved(), before);
    phone.tap(bottomOk);
    EXPECT_FALSE(showsTheEditor(phone));
}

TEST_F(ListEditorTouches, AnOpenFieldHoldsTheScreenStill) {
    phone.actOnJ("20", modifyJ.label);
    // The J, the rename button, the drag and the bottom OK are tried in turn; 10 staying at 390
    // proves that the row did not move under the field.
    phone.tap("10");
    phone.tap(renameButton);
    phone.drag({300, 1200}, {900, 1200});
    phone.tap(bottomOk);
    EXPECT_FALSE(phone.shows("Delete"));
    ASSERT_EQ(phone.fields().size(), 1U);
    EXPECT_NEAR(phone.fields()[0].centre().x, 540, 1);
    EXPECT_NEAR(phone.find("10").centre().x, 390, 1);
}

TEST_F(ListEditorTouches, LeavingDropsWhatWasTyped) {
    const MyData before = phone.saved();
    phone.actOnJ("20", addAfter.label);
    phone.typeInTheField("25");
    // With the field of an addition open the bottom OK does leave, whereas the fields for a
    // modification and for the name block it. Those two are left by the back arrow below.
    phone.tap(bottomOk);
    EXPECT_FALSE(showsTheEditor(phone));

    phone.tapModify(0);
    phone.actOnJ("20", modifyJ.label);
    phone.typeInTheField("25");
    phone.tapBackArrow();
    EXPECT_TRUE(phone.fields().empty());

    phone.openEditor(0);
    phone.tap(renameButton);
    phone.typeInTheField("New");
    phone.tapBackArrow();
    EXPECT_TRUE(phone.fields().empty());
    EXPECT_EQ(phone.title(), "Work of the day");
    EXPECT_EQ(phone.saved(), before);
}

TEST_F(ListEditorTouches, AChangeIsKeptWhateverTheDateHasBecome) {
    phone.setDate(tomorrow);
    // The date has moved on to 16/3, so the edit goes through a change of day, and 28/2 plus 16
    // days is now today.
    edit(phone, "20", modifyJ, "16");
    EXPECT_EQ(phone.saved().date2.date, tomorrow);
    EXPECT_EQ(outline(phone.saved().workForToday.topic), "Anatomy(Heart#1)");
    EXPECT_TRUE(showsTheEditor(phone));

    phone.setDate(startDay);
    // With the clock set back, the edit is still saved although an alert about the date comes up.
    edit(phone, "30", modifyJ, "40");
    EXPECT_EQ(phone.savedJs(0), (Words{"10", "16", "40"}));
    EXPECT_THAT(phone.alert().value().buttons, testing::Contains("It's the proper date."));
}

TEST_F(ListEditorTouches, AHugeNameIsCutInTheHeadingAndStoredWhole) {
    const std::string name(10'000, 'w');
    rename(phone, name);
    EXPECT_EQ(phone.saved().listOfJs[0].name, name);
    // The heading is looked up by its position, as the text it shows may be shorter than the name.
    EXPECT_LE(phone.find(phone.lineAt(375).at(0)).box.width, 1050);
    EXPECT_LE(phone.find(name).box.height, 150);
}

TEST(ListEditorDisplays, AJThatWasDraggedAsideReturnsToTheMiddleForItsField) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        ListsPhone phone({.display = display});
        phone.openEditor(1);
        const Point j = phone.find("30").centre();
        // The drag starts on the J and still selects it, but 30 units off the middle; opening the
        // field must undo that offset. 11 then takes the index that 30 had.
        phone.drag(j, j - Point{30, 0}, 400ms);
        phone.tap("before");
        EXPECT_NEAR(phone.fields().at(0).centre().x, 540, 1);
        phone.typeInTheField("11");
        phone.tap(addBefore.ok);
        EXPECT_EQ(phone.savedJs(1).at(2), "11");
    }
}

}  // namespace
}  // namespace varuno::test
