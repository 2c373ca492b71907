/*
 * Drives the colour picker by touch over the Planning page and checks the colours it hands back.
 * Picker collects what the callback receives, an empty optional standing for Cancel, and pick()
 * wraps one opening: open, settle, gestures, OK. Positions in the picker are given in sides of its
 * square, so the same gestures work on displays of different sizes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "newlesson/Form.h"

namespace varuno::test {
namespace {

// The square spans 0 to 1 both ways. The hue bar is met at x 1.15, with y as the hue, and the
// opacity bar at y 1.15, with x as the opacity.
constexpr double hueBar = 1.15;
constexpr double opacityBar = 1.15;
constexpr Point okBesideCancel{740, 1500};
constexpr Point cancelButton{340, 1500};

struct Picker : Form {
    explicit Picker(const PhoneSetup& setup = {}) : Form(setup) { showPage(HomePage::Planning); }

    void openPicker(PickerButtons buttons = PickerButtons::OkAndCancel) {
        stage().runEvent([&] {
            context().shell.pickColour(buttons, owner,
                                       [this](std::optional<Colour> colour) { results.push_back(colour); });
        });
    }

    Colour pick(const Action& gestures) {
        openPicker();
        settle();
        gestures();
        tap(okBesideCancel);
        // Throws if the picker answered with no colour, so gestures must not cancel it.
        return results.back().value();
    }

    Lifetime owner;
    std::vector<std::optional<Colour>> results;
};

// A finger is only as exact as a pixel.
void expectNear(Colour actual, Colour expected) {
    for (const auto channel : {&Colour::red, &Colour::green, &Colour::blue, &Colour::alpha}) {
        EXPECT_NEAR(actual.*channel, expected.*channel, 0.04);
    }
}

TEST(ColourPicker, TheThreeControlsMixTheColourThatThePreviewShowsOnEveryDisplay) {
    for (const Display& display : {plainDisplay, displayWithInsets, tabletDisplay}) {
        Picker phone({.display = display});
        const Colour picked = phone.pick([&] {
            phone.tap(phone.inPicker(0.5, 0.25));
            phone.tap(phone.inPicker(hueBar, 0.25));
            const Point preview = phone.inPicker(hueBar, opacityBar);
            // Hue 0.25 is (0.5, 0, 1). Halfway across the square it is mixed half with white,
            // (0.75, 0.5, 1), and a quarter of the way down it keeps three quarters of that,
            // (0.5625, 0.375, 0.75). It is read before the opacity changes.
            expectNear(phone.colourAt(preview.x, preview.y), {0.5625, 0.375, 0.75});
            phone.tap(phone.inPicker(0.4, opacityBar));
        });
        expectNear(picked, {0.5625, 0.375, 0.75, 0.4});
    }
}

TEST(ColourPicker, ADragStaysWithItsControlAndWithinItsRange) {
    Picker phone;
    const auto dragged = [&](Point from, Point to) {
        return phone.pick([&] { phone.drag(phone.inPicker(from.x, from.y), phone.inPicker(to.x, to.y)); });
    };
    // Each drag opens the picker anew at opaque red, so a result tells of that drag alone. Ends
    // beyond the range are clamped, which is why exact colours can be expected: bottom right is
    // black, top left white.
    EXPECT_EQ(dragged({0.5, 0.5}, {hueBar, opacityBar}), (Colour{0, 0, 0}));
    EXPECT_EQ(dragged({0.5, 0.5}, {-0.5, -0.5}), (Colour{1, 1, 1}));
    EXPECT_EQ(dragged({0.5, opacityBar}, {-0.5, 0.5}), (Colour{1, 0, 0, 0}));
    EXPECT_EQ(dragged({hueBar, 0.5}, {0.5, -0.5}), (Colour{1, 0, 0}));
    EXPECT_EQ(dragged({-0.15, 0.5}, {0.5, 0.5}), (Colour{1, 0, 0})) << "began beside the square";

    const Colour slippedOff = phone.pick([&] {
        const Point cyan = phone.inPicker(hueBar, 0.5);
        phone.press(cyan.x, cyan.y);
        phone.moveTo(cyan.x, 1400);
        phone.release();
    });
    // Held to the end of the bar, the hue would be 1 and the colour red; what counts is the press
    // at 0.5, cyan.
    expectNear(slippedOff, {0, 1, 1});
}

TEST(ColourPicker, CancelGivesNoColourAndTheNextOpeningStartsAtRed) {
    Picker phone;
    phone.openPicker();
    phone.settle();
    phone.tap(phone.inPicker(0.2, 0.2));
    phone.tap("Cancel");
    ASSERT_EQ(phone.results.size(), 1U);
    EXPECT_FALSE(phone.results.front());
    EXPECT_EQ(phone.pick([] {}), (Colour{1, 0, 0}));
}

TEST(ColourPicker, ItAnswersOnceWhenClosedWithTheColourOfTheFirstPress) {
    Picker phone;
    const std::size_t objects = phone.objectCount();
    phone.openPicker();
    phone.wait(450ms);
    // Clicks let no time pass, so Cancel comes at the same moment as OK and has to lose to it.
    phone.click(phone.find("OK").centre());
    phone.click(phone.find("Cancel").centre());
    for (int press = 0; press < 9; ++press) {
        phone.wait(50ms);
        phone.click(okBesideCancel);
        phone.click(cancelButton);
    }
    // The nine rounds last 450 ms, and the answer is still held back: it comes once the picker has
    // closed.
    EXPECT_TRUE(phone.results.empty());
    phone.settle();
    EXPECT_EQ(phone.results, (std::vector<std::optional<Colour>>{Colour{1, 0, 0}}));
    EXPECT_EQ(phone.objectCount(), objects);
}

TEST(ColourPicker, ItSpeaksTheUsersLanguageAndKeepsTheScreenOutOfReach) {
    Picker phone({.language = Language::French, .display = displayWithInsets});
    phone.openPicker();
    phone.settle();
    const std::pair<const char*, Point> placed[]{{"Choisissez une couleur", {540, 125}},
                                                 {"pour ce thème", {540, 225}},
                                                 {"Annuler", cancelButton},
                                                 {"OK", okBesideCancel}};
    for (const auto& [text, at] : placed) {
        EXPECT_NEAR(phone.find(text).centre().x, at.x, 1) << text;
        EXPECT_NEAR(phone.find(text).centre().y, at.y, 1) << text;
    }
    // Changing page has no effect while the picker is open: Planning is still there after Annuler.
    phone.showPage(HomePage::NewLesson);
    phone.tap("Annuler");
    EXPECT_EQ(phone.title(), "Planning");

    phone.openPicker(PickerButtons::Ok);
    phone.settle();
    EXPECT_FALSE(phone.shows("Annuler"));
    EXPECT_NEAR(phone.find("OK").centre().x, 540, 1);
}

}  // namespace
}  // namespace varuno::test
