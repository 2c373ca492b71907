/*
 * Walks through the tutorial by swipes and by its arrows, telling the slides apart by their
 * pictures, up to the tick that returns to the open menu.
 */
#include <gtest/gtest.h>

#include "support/Phone.h"

namespace varuno::test {
namespace {

// The picture in the middle of the screen, or "" on the first and last slides.
std::string picture(const Phone& phone) {
    for (const Seen& image : phone.images()) {
        // An off-centre picture gives a name that no test expects, so a slide stopped half way
        // fails.
        if (image.text.starts_with("Tuto"))
            return std::abs(image.centre().x - 540) < 0.01 ? image.text : "astray";
    }
    return "";
}

TEST(Tutorial, PagesByDragAndFling) {
    Phone phone({.display = displayWithInsets});
    phone.open(MenuRow::Tutorial);
    phone.drag({100, 900}, {900, 900});
    // Half the width is 540, so these 500 pixels turn nothing and the 550 below do.
    phone.drag({900, 900}, {400, 900});
    EXPECT_EQ(picture(phone), "");
    EXPECT_FALSE(phone.shows("Arrow.png"));
    phone.drag({900, 900}, {350, 900});
    EXPECT_EQ(picture(phone), "Tuto 1.png");
    phone.fling({500, 900}, {475, 900});
    EXPECT_EQ(picture(phone), "Tuto 2.png");
    // This mostly vertical drag has no check of its own: had it turned a slide, the fling right
    // would not end on Tuto 1.
    phone.drag({500, 100}, {520, 1500});
    phone.fling({500, 900}, {600, 900});
    EXPECT_EQ(picture(phone), "Tuto 1.png");
}

TEST(Tutorial, TheArrowsLeadToTheTickWhichEndsOnTheOpenMenu) {
    Phone phone({.language = Language::French});
    phone.openMenu();
    // Counted with the menu open, to show later that the tutorial leaves no object behind.
    const std::size_t objects = phone.objectCount();
    phone.tapRow(MenuRow::Tutorial);
    for (int slide = 1; slide <= 5; ++slide) {
        phone.tap("Arrow 2.png");
        EXPECT_EQ(picture(phone), "Tuto " + std::to_string(slide) + " french.png");
    }
    phone.tap("Arrow.png");
    EXPECT_EQ(picture(phone), "Tuto 4 french.png");
    phone.tap("Arrow 2.png");
    phone.tap("Arrow 2.png");
    phone.fling({900, 900}, {100, 900});
    EXPECT_FALSE(phone.shows("Arrow 2.png"));
    phone.tap("Tick to finish tuto.png");
    EXPECT_EQ(phone.objectCount(), objects);
    phone.tapRow(MenuRow::Language);
    EXPECT_TRUE(phone.shows("Français"));
}

}  // namespace
}  // namespace varuno::test
