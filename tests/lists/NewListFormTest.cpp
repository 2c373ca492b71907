/*
 * Covers the form that builds a new list: a field adds Js to a grid, a tapped cell can be modified
 * or deleted, and the form's OK asks for a name before the list is created. The helpers perform
 * these steps and leave warnings for the tests to answer. One field is open at a time, which is
 * why typeInTheField reaches the adding, cell or name field depending on the step. The grid must
 * stay in strictly rising order, and nothing is saved until a free name is confirmed.
 */
#include "lists/ListsPhone.h"

namespace varuno::test {
namespace {

constexpr Point addButton{850, 1030};
constexpr Point formOk{540, 1280};
constexpr double firstRow = 400;
constexpr double secondRow = 550;
constexpr Box gridFrame{30, 275, 1020, 600};

// A refused J leaves its warning open, so a value expected to be refused should come last in js.
void add(ListsPhone& phone, const Words& js) {
    for (const std::string& j : js) {
        phone.typeInTheField(j);
        phone.tap(addButton);
    }
}

void openCell(ListsPhone& phone, std::string_view j) {
    phone.tap(j);
    phone.tap(phone.say(modify));
}

// The cell editor's lies behind the form's own.
Seen cellOk(const ListsPhone& phone) {
    return phone.findAll("OK").front();
}

// While a cell is edited the form's own field is gone, so the text goes to the cell. Confirming an
// empty text changes nothing.
void modifyCell(ListsPhone& phone, std::string_view j, std::string_view typed) {
    openCell(phone, j);
    phone.typeInTheField(typed);
    phone.tap(cellOk(phone).centre());
}

void deleteCell(ListsPhone& phone, std::string_view j) {
    phone.tap(j);
    phone.tap(phone.say(erase));
}

void name(ListsPhone& phone, std::string_view typed) {
    phone.typeInTheField(typed);
    phone.tap("OK");
}

class NewListForm : public InEitherLanguage {
protected:
    NewListForm() { phone.open(MenuRow::NewList); }
};
INSTANTIATE_TEST_SUITE_P(, NewListForm, bothLanguages, languageName);

TEST_P(NewListForm, CreatesAListUnderAFreeName) {
    // 0 and the limit of 10000 itself are both accepted, and 010 keeps its zero.
    add(phone, {"0", "010", "10000"});
    phone.tap(formOk);
    EXPECT_EQ(phone.fields().at(0).placeholder, phone.say({"List name", "Nom de la liste"}));
    // A blank name is passed over without a warning and a taken one with a warning; the name field
    // stays open after both, ready for the next attempt.
    name(phone, "  ");
    name(phone, " 1 ");
    phone.expectWarning(nameTaken);
    EXPECT_EQ(phone.saved().listOfJs.size(), 2U);

    name(phone, " 1a ");
    EXPECT_EQ(phone.saved().listOfJs.at(2), (ListOfJsRecord{"1a", {"0", "010", "10000"}}));
    // Creation leads to the overview, where the new list is the third row.
    EXPECT_EQ(phone.lineAt(850), (Words{"1a", "J0+", "0", "010", "10000"}));
    EXPECT_TRUE(phone.fields().empty());
}

TEST_P(NewListForm, ARefusedAdditionStaysInTheField) {
    // The empty addition is ignored, so 9 remains the J that the cases are compared with.
    add(phone, {"9", ""});
    const std::vector<std::pair<std::string, Phrase>> cases{
        {"8",
         {"Impossible to add, the D entered is smaller than the previous one",
          "Ajout impossible, le J entré est inférieur au précédent."}},
        {"09",
         {"Impossible to add, the D entered is equal to the previous one",
          "Ajout impossible, le J entré est égal au précédent."}},
        {"4294967297", aboveLimit}};
    for (const auto& [typed, refusal] : cases) {
        add(phone, {typed});
        phone.expectWarning(refusal);
        EXPECT_EQ(phone.fields().at(0).text, typed);
    }
    EXPECT_EQ(phone.lineAt(firstRow), Words{"9"});
}

TEST_P(NewListForm, ACellTakesOnlyAValueBetweenItsNeighbours) {
    add(phone, {"10", "20", "30"});
    const std::vector<std::pair<std::string, Phrase>> cases{
        {"9", smaller},
        {"31",
         {"It is impossible to modify, the D entered is greater than the next one.",
          "Modification impossible, le J entré est supérieur au suivant."}},
        {"30",
         {"It is impossible to modify, the D entered is equal to the next one.",
          "Modification impossible, le J entré est égal au suivant."}},
        {"10",
         {"It is impossible to modify, the D entered is equal to the previous one.",
          "Modification impossible, le J entré est égal au précédent."}}};
    for (const auto& [typed, refusal] : cases) {
        modifyCell(phone, "20", typed);
        phone.expectWarning(refusal);
    }
    // 30 is the last cell and has no next J to exceed, so the limit is what stops 10001.
    modifyCell(phone, "30", "10001");
    phone.expectWarning(aboveLimit);
    modifyCell(phone, "10", "");
    modifyCell(phone, "20", "025");
    EXPECT_EQ(phone.lineAt(firstRow), (Words{"10", "025", "30"}));
}

class NewListGrid : public testing::Test {
protected:
    NewListGrid() { phone.open(MenuRow::NewList); }

    ListsPhone phone;
};

// On the plain display the seventh J opens a second row. Deleting the first moves it up, and the
// next addition starts the second row again.
TEST_F(NewListGrid, RowsHoldSixCellsAndCloseUpAfterADeletion) {
    add(phone, {"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(phone.lineAt(secondRow), Words{"7"});
    deleteCell(phone, "1");
    EXPECT_EQ(phone.lineAt(firstRow), (Words{"2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(phone.lineAt(secondRow), Words{});
    add(phone, {"8"});
    EXPECT_EQ(phone.lineAt(secondRow), Words{"8"});
}

TEST_F(NewListGrid, AnEmptyGridCannotBeNamed) {
    phone.tap(formOk);
    add(phone, {"5"});
    deleteCell(phone, "5");
    phone.tap(formOk);
    // Cancel belongs to the request for a name, so its absence shows that OK did nothing, both on
    // a fresh grid and on one emptied by a deletion.
    EXPECT_FALSE(phone.shows("Cancel"));
}

TEST_F(NewListGrid, ThePairGoesWithAMissOrAnAdditionAndOutlastsCancel) {
    add(phone, {"5", "6"});
    phone.tap("5");
    // This point lies in the first row but misses its cells.
    phone.tap(195, firstRow);
    EXPECT_FALSE(phone.shows("Delete"));
    phone.tap("5");
    add(phone, {"7"});
    EXPECT_FALSE(phone.shows("Delete"));

    phone.tap("5");
    phone.typeInTheField("8");
    phone.tap(formOk);
    // Modify and Delete stay in view behind the request for a name but must not react: 5 is still
    // there below.
    phone.tap("Delete");
    phone.typeInTheField("Forgotten");
    phone.tap("Cancel");
    // 8 would be a valid addition after 7, so the unchanged row shows that the field was emptied
    // when the name was asked for.
    phone.tap(addButton);
    EXPECT_TRUE(phone.shows("Delete"));
    EXPECT_EQ(phone.lineAt(firstRow), (Words{"5", "6", "7"}));
    phone.tap(formOk);
    EXPECT_EQ(phone.fields().at(0).text, "");
}

TEST_F(NewListGrid, NothingElseActsWhileACellIsEdited) {
    add(phone, {"5", "6"});
    phone.typeInTheField("7");
    openCell(phone, "6");
    phone.tap(addButton);
    phone.tap(formOk);
    phone.tap("5");
    EXPECT_FALSE(phone.shows("Delete") || phone.shows("Cancel"));
    ASSERT_EQ(phone.fields().size(), 1U);
    EXPECT_EQ(phone.fields()[0].text, "6");

    // The cell closes unchanged and the form's field comes back empty: the 7 typed before is lost.
    phone.tap(cellOk(phone).centre());
    EXPECT_EQ(phone.lineAt(firstRow), (Words{"5", "6"}));
    EXPECT_EQ(phone.fields().at(0).text, "");
}

TEST_F(NewListGrid, TheBackArrowLeavesNoTrace) {
    const MyData before = phone.saved();
    add(phone, {"5"});
    phone.tap(formOk);
    phone.typeInTheField("Dropped");
    phone.tapBackArrow();
    EXPECT_TRUE(phone.fields().empty());
    phone.open(MenuRow::NewList);
    EXPECT_FALSE(phone.shows("5"));
    EXPECT_EQ(phone.saved(), before);
}

// Two opposite corners are enough, as both shapes are upright rectangles.
bool liesInTheGrid(const Box& box) {
    return gridFrame.contains(box.topLeft()) && gridFrame.contains({box.right(), box.bottom()});
}

TEST(NewListDisplays, TheControlsOfACellAtAnEdgeStayInTheGrid) {
    for (const auto& [display, perRow] :
         {std::pair{plainDisplay, 6}, {displayWithInsets, 5}, {tabletDisplay, 8}}) {
        ListsPhone phone({.display = display});
        phone.open(MenuRow::NewList);
        // Fills five rows, 30 Js at six per row. 1 sits in the top left corner, and 4 * perRow,
        // here 24, ends the fourth row at the right and lower edges.
        for (int j = 1; j <= 5 * perRow; ++j) add(phone, {std::to_string(j)});
        phone.tap("1");
        EXPECT_TRUE(liesInTheGrid(phone.find("Delete").box));

        openCell(phone, std::to_string(4 * perRow));
        EXPECT_TRUE(liesInTheGrid(phone.fields().at(0).box));
        EXPECT_TRUE(liesInTheGrid(cellOk(phone).box));
        // The cell has to be closed before the grid is dragged to the fifth row. The last J has no
        // successor, so 99 fits there.
        phone.tap(cellOk(phone).centre());

        phone.drag({1030, 800}, {1030, 300});
        modifyCell(phone, std::to_string(5 * perRow), "99");
        EXPECT_TRUE(phone.shows("99"));
    }
}

}  // namespace
}  // namespace varuno::test
