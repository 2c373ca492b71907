/*
 * Draws shapes, texts and images under a root group and checks them by the pixels read back from
 * the handset or by the sizes they report. The two are also held against each other, since layout
 * relies on measured text agreeing with what is painted. Several tests remove an object and end
 * the event before reading again, so that its pixels do not mix with the next one's.
 */
#include "PlatformTest.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/Text.h"

namespace varuno::test {
namespace {

using Drawing = PlatformTest;

TEST_F(Drawing, AMultipliedGradientShadesWhatIsBeneath) {
    addRectangle(root, Box{0, 0, 400, 400}).setGradient({rgb(255, 255, 255), rgb(255, 0, 0)});
    Shape& shade = addRectangle(root, Box{0, 0, 400, 400});
    shade.setGradient({rgb(255, 255, 255), rgb(0, 0, 0), Gradient::Direction::Down});
    shade.setMultiplied();
    addRectangle(root, Box{500, 0, 100, 100}, rgb(0, 0, 255));
    // Halfway across, the lower gradient is (1, 0.5, 0.5); halfway down, the shade is 0.5. Their
    // product is (0.5, 0.25, 0.25).
    EXPECT_NEAR(handset.colourAt(200, 200).red, 0.5, 0.02);
    EXPECT_NEAR(handset.colourAt(200, 200).green, 0.25, 0.02);
    // Multiplying must end with the shade: a shape added after it is painted plainly.
    EXPECT_EQ(handset.colourAt(550, 50), rgb(0, 0, 255));
}

TEST_F(Drawing, ACaptureIsBlurredAndDarkened) {
    Shape& half = addRectangle(root, Box{0, 0, 540, 1920}, rgb(255, 255, 255));
    addBlurredCapture(root, 0.4);
    // With the white half gone, what is seen can only come from the capture. White becomes 0.4,
    // black stays 0, and the blurred edge at x 540 lies about midway, 0.2.
    half.remove();
    EXPECT_NEAR(handset.colourAt(200, 900).red, 0.4, 0.02);
    EXPECT_NEAR(handset.colourAt(540, 900).red, 0.2, 0.05);
    EXPECT_NEAR(handset.colourAt(900, 900).red, 0, 0.02);
}

TEST_F(Drawing, TextsAreMeasuredAsTypedAndScaleEvenly) {
    const auto measured = [this](TextLook look) { return addText(root, look).localBounds(); };
    const Box plain = measured({.text = "x", .fontSize = 40});
    // Read as markup this would be a single bold x. Shown as typed it has eight characters, hence
    // far more than four times the width.
    EXPECT_GT(measured({.text = "<b>x</b>", .fontSize = 40}).width, 4 * plain.width);
    EXPECT_NEAR(measured({.text = "x", .fontSize = 80}).width, 2 * plain.width, 0.1);
    EXPECT_EQ(measured({.text = "x\nx", .fontSize = 40}).size(), (Size{plain.width, 2 * plain.height}));
    // One word fits on each line. The width reported is the wrap width, not that of the widest
    // line.
    EXPECT_EQ(measured({.text = "word word word", .fontSize = 40, .wrapWidth = 120}).size(),
              (Size{120, 3 * plain.height}));
}

// The short boxes of the timetable are laid out by what is drawn of their texts, so that must be what the
// pixels show, to within antialiasing.
TEST_F(Drawing, WhatIsDrawnOfALineIsWhereItsLettersAre) {
    addRectangle(root, Box{0, 0, 1080, 1920}, rgb(255, 255, 255));
    constexpr Point at{100, 100};
    const auto inkRows = [this](double from, double to) {
        // An empty range, top far below bottom, so a text that leaves no ink fails both checks.
        std::pair<double, double> rows{1e9, -1e9};
        for (double y = from; y < to; ++y) {
            for (double x = at.x; x < 1000; x += 0.5) {
                if (handset.colourAt(x, y).red > 0.5) continue;
                // The second number is the lower edge of the row: ink in rows 110 to 125 gives 110
                // and 126.
                rows = {std::min(rows.first, y), std::max(rows.second, y + 1)};
                break;
            }
        }
        return rows;
    };
    for (const auto& [text, fontSize] : std::vector<std::pair<std::string, int>>{
             {"Kidney", 21}, {"Kidney", 60}, {"Spleen", 33}, {"0123456789", 29}, {"0123456789", 14}}) {
        SCOPED_TRACE(text + " at " + std::to_string(fontSize));
        Text& line = addText(root, {.text = text, .at = at, .fontSize = fontSize, .anchor = anchor::topLeft});
        // Digits share one measure for their size, whichever they are, so they are tried with a
        // text that has all ten.
        const Stage::Drawn drawn =
            text.front() == '0' ? handset.stage().digits(fontSize) : handset.stage().drawn(text, fontSize);
        const auto [top, bottom] = inkRows(at.y - 5, at.y + line.height() + 5);
        EXPECT_NEAR(top, at.y + drawn.top, 1.5);
        EXPECT_NEAR(bottom, at.y + drawn.top + drawn.height, 1.5);
        line.remove();
        endEvent();
    }
}

// Its beginning alone may tell that a long text is too tall, if it wraps as the whole text does: in some of
// these the last word is too long to wrap at words.
TEST_F(Drawing, ALongTextIsTallerExactlyWhenItsLinesAre) {
    std::vector<std::string> texts{std::string(5000, 'w')};
    // Words of 20 letters and a space pass 850 characters at the 41st, 861 in all. Then comes a
    // word of 250, which has to be broken inside, late in the text.
    for (const std::size_t wordLength : {20, 45, 70}) {
        std::string text;
        while (text.size() < 850) text += std::string(wordLength, 'w') + " ";
        texts.push_back(text + std::string(250, 'w'));
    }
    std::string wideWords;
    while (wideWords.size() < 400) wideWords += std::string(10, 'W') + " ";
    texts.push_back(wideWords + std::string(450, '.'));
    // Two UTF-16 units each, so that 400 of them would end inside the 200th face.
    std::string faces = "a";
    // The single letter in front makes the count odd: 1 + 2 x 199 is 399, so unit 400 is the first
    // half of a face.
    for (int i = 0; i < 401; ++i) faces += "\U0001F600";
    texts.push_back(faces);

    for (const std::string& text : texts) {
        for (const int fontSize : {10, 20}) {
            const Text& wrapped = addText(root, {.text = text, .fontSize = fontSize, .wrapWidth = 300});
            const double line = addText(root, {.text = "w", .fontSize = fontSize}).height();
            // Limits fall in the middle of lines, where rounding cannot tip the comparison. A text
            // of three lines is tried at 0.5, 1.5, 2.5 and 3.5 line heights, and only the last is
            // not exceeded.
            for (double limit = line / 2; limit < wrapped.height() + line; limit += line) {
                SCOPED_TRACE(text.substr(0, 30) + " at " + std::to_string(fontSize) + " under " +
                             std::to_string(limit));
                EXPECT_EQ(wrapped.isTallerThan(limit), wrapped.height() > limit);
            }
        }
    }
}

TEST_F(Drawing, AnImageKeepsItsProportions) {
    // A height of 0 leaves it to the image's proportions.
    EXPECT_NEAR(addImage(root, {.name = "Deploy.png", .size = {136, 0}}).bounds().height, 91, 0.01);
}

// The first copy of a drawing comes decoded ahead; once it is let go, the next one is read again.
TEST_F(Drawing, AnImageLooksTheSameWhenShownAgain) {
    for (const std::string name : {"Sablier.png", "Tuto 1.png"}) {
        SCOPED_TRACE(name);
        const auto colourOfAFreshCopy = [&] {
            Image& image = addImage(root, {.name = name, .at = {540, 960}, .size = {1080, 1920}});
            const Colour colour = handset.colourAt(540, 1000);
            image.remove();
            endEvent();
            return colour;
        };
        const Colour first = colourOfAFreshCopy();
        // Shows that the image does colour this point. Otherwise both copies could be missing and
        // still compare equal.
        EXPECT_NE(first, handset.colourAt(540, 1000));
        EXPECT_EQ(colourOfAFreshCopy(), first);
    }
}

}  // namespace
}  // namespace varuno::test
