// What the home pages show once the screens of the lists are closed.
#include "lists/ListsPhone.h"

namespace varuno::test {
namespace {

// Heart was learnt five days ago, so changing 10 to 05 moves a repetition from five days ahead to
// today, which is what brings the lesson onto the home page.
TEST(ListsAndHomePages, AJEditReachesTheWorkOfTheDay) {
    ListsPhone phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(5), 1);
    EXPECT_FALSE(phone.shows("Heart"));
    phone.openEditor(1);
    phone.actOnJ("10", modify);
    phone.typeInTheField("05");
    phone.tap(540, 900);
    phone.tapBackArrow();
    EXPECT_TRUE(phone.shows("Heart"));

    phone.openEditor(1);
    // The J is looked up as it was typed, with its zero. Erasing it takes today's repetition away
    // again.
    phone.actOnJ("05", erase);
    phone.tapBackArrow();
    EXPECT_FALSE(phone.shows("Heart"));
}

TEST(ListsAndHomePages, TheNewLessonPageFollowsACreationARenameAndADeletion) {
    ListsPhone phone;
    phone.setLists({{"First", {1}}});
    phone.showPage(HomePage::NewLesson);
    // Call it from a screen of the lists: it leaves by the back arrow, and the five fields of the
    // form, absent until then, must return with the page.
    const auto expectOnThePage = [&](const char* name, bool isOffered) {
        EXPECT_TRUE(phone.fields().empty());
        phone.tapBackArrow();
        EXPECT_EQ(phone.shows(name), isOffered) << name;
        EXPECT_EQ(phone.fields().size(), 5U);
    };

    phone.open(MenuRow::NewList);
    phone.typeInTheField("7");
    phone.tap("Add a D");
    // This OK opens the field for the name; the second one creates the list.
    phone.tap("OK");
    phone.typeInTheField("Exam");
    phone.tap("OK");
    expectOnThePage("Exam", true);

    phone.openEditor(1);
    phone.tap("Modify");
    phone.typeInTheField("Final");
    phone.tap("OK");
    expectOnThePage("Final", true);

    phone.open(MenuRow::MyLists);
    phone.tapDelete(1);
    phone.answer("Yes");
    expectOnThePage("Final", false);
}

}  // namespace
}  // namespace varuno::test
