/*
 * Checks the table of lists reached from the menu: what its rows show, and when a list may be
 * deleted. Each test sets up its lists, opens the table, taps a row and answers the alerts in the
 * order they come. A deletion is confirmed first and can still be refused afterwards if lessons
 * follow the list, while the last remaining list is refused at once. The outcome is read both from
 * the rows and from the saved data.
 */
#include "lists/ListsPhone.h"

namespace varuno::test {
namespace {

constexpr Phrase yes{"Yes", "Oui"};

using ListsOverview = InEitherLanguage;
INSTANTIATE_TEST_SUITE_P(, ListsOverview, bothLanguages, languageName);

TEST_P(ListsOverview, ShowsEveryListAndDeletesOneAfterAsking) {
    phone.setLists({{"Short", {1, "05"}}, {"Long", {2, 4, 8}}, {"", {}}});
    phone.open(MenuRow::MyLists);
    // The heading counts up to the length of the longest list, here three Js. Once Long is deleted
    // it stops at 2.
    EXPECT_EQ(phone.lineAt(400), (Words{"0", "1", "2", "3"}));
    EXPECT_EQ(phone.lineAt(550), (Words{"Short", "J0+", "1", "05"}));
    // Rows are 150 apart from 550 on, so this is the third. A list without name or Js still gets
    // its row.
    EXPECT_EQ(phone.lineAt(850), (Words{"", "J0+"}));

    phone.tapDelete(1);
    EXPECT_EQ(phone.answer(phone.say({"No", "Non"})).message,
              phone.say({"Do you really want to delete this list?",
                         "Voulez-vous vraiment supprimer cette liste?"}));
    EXPECT_EQ(phone.saved().listOfJs.size(), 3U);

    phone.tapDelete(1);
    phone.answer(phone.say(yes));
    EXPECT_EQ(phone.saved().listOfJs, (std::vector<ListOfJsRecord>{{"Short", {1, "05"}}, {"", {}}}));
    EXPECT_EQ(phone.lineAt(400), (Words{"0", "1", "2"}));
    EXPECT_EQ(phone.lineAt(700), (Words{"", "J0+"}));
    EXPECT_EQ(phone.title(), "Menu");
}

TEST_P(ListsOverview, KeepsTheOnlyListWithoutAsking) {
    phone.setLists({{"Only", {1}}});
    phone.open(MenuRow::MyLists);
    phone.tapDelete(0);
    phone.expectWarning({"You cannot delete this list as it is the only one.",
                         "Vous ne pouvez pas supprimer cette liste car c'est la seule."});
    EXPECT_TRUE(phone.shows("Only"));
}

TEST_P(ListsOverview, KeepsAListInUseAndNamesItsLessons) {
    phone.prepare([](MyData& data) {
        // The names come back grouped by topic, not in the order of addition: Lungs is added last
        // but precedes Torts. Trusts follows the other list and must be left out.
        addLesson(data, "Anatomy", "Heart", startDay, 1);
        addLesson(data, "Law", "Torts", startDay, 1);
        addLesson(data, "Law", "Trusts", startDay, 0);
        addLesson(data, "Anatomy", "Lungs", startDay, 1);
    });
    phone.open(MenuRow::MyLists);
    phone.tapDelete(1);
    phone.answer(phone.say(yes));
    const Alert refusal = phone.answer("OK");
    // In English the title holds the sentence and the message just the names; in French the
    // message holds both.
    EXPECT_EQ(
        refusal.title,
        phone.say({"You cannot delete this list as it is used for the following lessons:", "Attention!"}));
    EXPECT_EQ(refusal.message,
              phone.say({"Heart, Lungs, Torts",
                         "Vous ne pouvez pas supprimer cette liste car elle est utilisée par les cours "
                         "suivants:Heart, Lungs, Torts"}));
    EXPECT_EQ(phone.saved().listOfJs.size(), 2U);
}

TEST(ListsOverviewRows, ButtonsActOnTheirOwnRowOnceScrolled) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        ListsPhone phone({.display = display});
        std::vector<ListOfJsRecord> lists;
        for (int number = 0; number < 20; ++number) lists.push_back({"L" + std::to_string(number), {1}});
        phone.setLists(lists);
        phone.open(MenuRow::MyLists);
        // tapModify and tapDelete assume an unscrolled table, so the height is taken from the name
        // found after the drag: Modify lies 35 above its centre and Delete 35 below.
        const auto tapBeside = [&](const char* name, double offset) {
            phone.drag({900, 1800}, {900, 750});
            phone.tap(115, phone.find(name).centre().y + offset);
        };

        tapBeside("L14", 35);
        phone.answer("Yes");
        lists.erase(lists.begin() + 14);
        EXPECT_EQ(phone.saved().listOfJs, lists);

        // L15 now has index 14, so a button that kept its old index would open L16.
        tapBeside("L15", -35);
        EXPECT_EQ(phone.lineAt(375), Words{"L15"});
    }
}

}  // namespace
}  // namespace varuno::test
