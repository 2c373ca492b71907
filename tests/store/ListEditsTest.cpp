/*
 * Tests edits to the lists that lessons refer to by name, from creating and renaming to deleting
 * and repairing them. Each test starts from the fixture's busy store and compares the outcome with
 * its untouched copy, `before`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/BusyStore.h"
#include "store/ListEdits.h"
#include "store/ListRepair.h"

namespace varuno {
namespace {

using testing::ElementsAre;
using ListEdits = BusyStoreTest;

// Names are compared without their outer blanks, so " 1 " clashes with "1", while "1 " given to
// the list "1" itself changes nothing.
TEST_F(ListEdits, ANameMustBeNeitherBlankNorTaken) {
    EXPECT_EQ(createList(myData, "  ", {"1"}), NameOutcome::Empty);
    EXPECT_EQ(createList(myData, " 1 ", {"1"}), NameOutcome::NameTaken);
    EXPECT_EQ(renameList(myData, 0, " "), NameOutcome::Empty);
    EXPECT_EQ(renameList(myData, 0, "1 "), NameOutcome::Unchanged);
    EXPECT_EQ(renameList(myData, 0, "2"), NameOutcome::NameTaken);
    EXPECT_EQ(myData, before);

    EXPECT_EQ(createList(myData, " 1 a ", {"07"}), NameOutcome::Accepted);
    EXPECT_EQ(myData.listOfJs.back(), (ListOfJsRecord{"1 a", {"07"}}));
}

TEST_F(ListEdits, LessonsAndTheFormFollowARename) {
    EXPECT_EQ(renameList(myData, 1, "Slow"), NameOutcome::Accepted);
    EXPECT_EQ(myData.selectedList.name, "1");
    EXPECT_EQ(renameList(myData, 0, " Fast"), NameOutcome::Accepted);
    EXPECT_EQ(myData.selectedList.name, "Fast");
    EXPECT_THAT(lessonsUsingList(myData, 0), ElementsAre("Heart", "Lungs", "Contracts"));
    EXPECT_EQ(myData.work.lessonAt(torts).listName, "Slow");
}

// Torts uses the second list, so it stays until the topics are cleared. The first then goes, and
// the one left is refused.
TEST_F(ListEdits, NeitherAListInUseNorTheOnlyOneIsDeleted) {
    EXPECT_FALSE(deleteList(myData, 1));
    myData.work.topic.clear();
    EXPECT_TRUE(deleteList(myData, 0));
    EXPECT_FALSE(deleteList(myData, 0));
    EXPECT_THAT(myData.listOfJs, ElementsAre(before.listOfJs[1]));
}

TEST_F(ListEdits, TheRepairAttachesAndThenRecomputesEveryLesson) {
    myData.listOfJs.push_back({.name = ""});
    myData.work.mustCheckIfListAssociated = {};
    myData.work.lessonAt(lungs).listName.reset();
    myData.work.lessonAt(torts).listName = "gone";
    myData.work.lessonAt(heart).dates.clear();
    EXPECT_THAT(lessonsWithoutList(myData), ElementsAre(lungs, torts));

    // Attaching alone does not end the repair. The last step also restores the dates of Heart,
    // which had kept its list.
    attachToList(myData, lungs, 0);
    attachToList(myData, torts, 1);
    EXPECT_TRUE(needsListRepair(myData.work));
    finishListRepair(myData);
    EXPECT_FALSE(needsListRepair(myData.work));
    EXPECT_EQ(myData.work.topic, before.work.topic);
    EXPECT_EQ(dayLists(myData), dayLists(before));
}

}  // namespace
}  // namespace varuno
