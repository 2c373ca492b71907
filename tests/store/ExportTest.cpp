/*
 * Compares the whole exported text of one small store, in English and in French, then checks when
 * a store has anything to export at all.
 */
#include <gtest/gtest.h>

#include "store/Export.h"
#include "support/Records.h"

namespace varuno {
namespace {

MyData exportedStore() {
    MyData myData = newStoreOn({20, 12, 2026});
    // The second J is text with a leading zero: it counts as 4 days but is printed as it stands,
    // so a lesson of 20/12/2026 gets 22/12, 24/12 and 1/1/2027. The list without Js gives its
    // lesson no dates.
    myData.listOfJs = {{"1", {2, "04", 12}}, {"Empty", {}}};
    learn(myData, "History", "Révolution", {20, 12, 2026});
    learn(myData, "Law", "Torts, again", {1, 2, 2026}, 1);
    return myData;
}

TEST(Export, InEnglish) {
    EXPECT_EQ(exportText(exportedStore()), R"(Topic Name: History
Lesson Name: Révolution, Selected List: 1, D0:20/12/2026, Dates of revision: 22/12/2026, 24/12/2026, 1/1/2027


Topic Name: Law
Lesson Name: Torts, again, Selected List: Empty, D0:1/2/2026

List Name: 1
List of Ds: 2, 04, 12

List Name: Empty)");
}

TEST(Export, InFrench) {
    MyData myData = exportedStore();
    myData.work.setLanguage(Language::French);
    EXPECT_EQ(exportText(myData), R"(Thème: History
Cours: Révolution, Liste choisie: 1, J0:20/12/2026, Dates de révision: 22/12/2026, 24/12/2026, 1/1/2027


Thème: Law
Cours: Torts, again, Liste choisie: Empty, J0:1/2/2026

Nom de liste: 1
Liste de Js: 2, 04, 12

Nom de liste: Empty)");
}

TEST(Export, WaitsForATopicAndTheEndOfTheFirstRun) {
    MyData myData = exportedStore();
    EXPECT_FALSE(hasSomethingToExport(myData));
    myData.work.firstTime = false;
    EXPECT_TRUE(hasSomethingToExport(myData));
    // The lists of Js are still there, but without a topic they are not enough.
    myData.work.topic.clear();
    EXPECT_FALSE(hasSomethingToExport(myData));
}

}  // namespace
}  // namespace varuno
