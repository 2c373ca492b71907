/*
 * Types a date into the search screen and checks which lessons come up. The helper does the typing
 * and the tests read the resulting screen, comparing all its texts so that a lesson too many fails
 * as well.
 */
#include <array>

#include "browser/BrowserPhone.h"
#include "common/Palette.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

void search(BrowserPhone& phone, std::array<std::string_view, 3> date) {
    phone.open(MenuRow::Search);
    for (std::size_t i = 0; i < date.size(); ++i) phone.type(phone.fields().at(i), date[i]);
    phone.tap("OK");
}

// Heart, Lungs and Torts began on the 13th and come up two days later. Bones is absent although it
// began on the 15th itself: a start date does not count.
TEST(DateSearch, ShowsTheLessonsOfThatDayUnderTheirTopics) {
    BrowserPhone phone;
    search(phone, {"15", "03", "2027"});
    EXPECT_THAT(phone.wordsOf(phone.texts()),
                UnorderedElementsAre("Menu", "Anatomy", "Heart", "Lungs", "Law", "Torts"));
    EXPECT_NEAR(phone.find("Anatomy").centre().y, 225, 1);
    EXPECT_NEAR(phone.find("Lungs").centre().y, 450, 1);
    EXPECT_NEAR(phone.find("Law").centre().y, 700, 1);
    EXPECT_EQ(phone.find("Torts").colour, colourOf(phone.saved().work.topic[1].colour));
}

TEST(DateSearch, ADateThatNoLessonHasLeavesTheScreenEmpty) {
    BrowserPhone phone;
    // The year is taken as typed: 27 does not find the lessons of 2027.
    search(phone, {"15", "3", "27"});
    EXPECT_THAT(phone.wordsOf(phone.texts()), ElementsAre("Menu"));
    phone.tapBackArrow();
    EXPECT_EQ(phone.title(), "Work of the day");
}

}  // namespace
}  // namespace varuno::test
