/*
 * Renames topics in the data that BusyStoreTest prepares and checks that the full work and both
 * day lists change together, also when the new name belongs to another topic and the two merge.
 */
#include <gtest/gtest.h>

#include "store/BusyStore.h"
#include "store/LessonEdits.h"
#include "store/TopicEdits.h"

namespace varuno {
namespace {

using TopicEdits = BusyStoreTest;

TEST_F(TopicEdits, ARenameReachesBothDayLists) {
    // Blank names and the present name with spaces around it all change nothing.
    for (const char* name : {"", "  ", " Law "})
        EXPECT_EQ(renameTopic(myData, 1, name), RenameOutcome::Unchanged);
    EXPECT_EQ(myData, before);

    // The space is trimmed but the change of case counts, and the topic does not merge with
    // itself.
    EXPECT_EQ(renameTopic(myData, 1, " law"), RenameOutcome::Renamed);
    EXPECT_EQ(myData.work.topic[1].name, "law");
    EXPECT_EQ(myData.workForToday.topic[1].name, "law");
    EXPECT_EQ(myData.workForTomorrow.topic[1].name, "law");
}

TEST_F(TopicEdits, AMergeAppendsToTheSurvivorWhichKeepsItsColour) {
    setTopicColour(myData, 0, {1, 0, 0}, 1);
    setTopicColour(myData, 1, {0, 0, 1}, 0.5);
    deleteLesson(myData, torts);  // leaves no Law in today's list
    EXPECT_EQ(renameTopic(myData, 0, "Law"), RenameOutcome::Merged);

    EXPECT_EQ(outline(myData.work.topic), "Law(Contracts Heart Lungs)");
    EXPECT_EQ(dayLists(myData), "Law(Heart#1x Lungs#2+1) | Law(Contracts#2 Lungs#1 Heart#3>1x Lungs#4>2+1)");
    // The opacity is Law's 0.5, not the 1 given to the topic that was renamed.
    EXPECT_EQ(myData.work.topic[0].aColor, 0.5);
    EXPECT_EQ(myData.workForToday.topic[0].colour.fractions(), (ColourFractions{0, 0, 1}));
}

TEST_F(TopicEdits, AMergeIntoATopicWithoutColourLeavesNone) {
    setTopicColour(myData, 1, {0, 0, 1}, 1);
    learn(myData, "Art", "Gothic", today);
    EXPECT_EQ(renameTopic(myData, 1, "Art"), RenameOutcome::Merged);
    EXPECT_EQ(myData.workForToday.topic[1].colour, StoredColour{});
}

}  // namespace
}  // namespace varuno
