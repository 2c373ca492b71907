/*
 * Checks how texts are shrunk, cut or wrapped to fit, on real measurements from a handset's stage.
 * The tests share one pattern: fit a text, check that it keeps to its limit, then make it one size
 * larger or one character longer and check that it no longer does.
 */
#include "common/Fitting.h"

#include <gtest/gtest.h>

#include "support/Handset.h"

namespace varuno::test {
namespace {

class Fitting : public testing::Test {
protected:
    Text& text(const std::string& words, double wrapWidth = 0) {
        return addText(handset.stage().root(), {.text = words, .fontSize = 60, .wrapWidth = wrapWidth});
    }

    static std::string repeated(const std::string& piece, std::size_t times) {
        std::string whole;
        while (times-- > 0) whole += piece;
        return whole;
    }

    Handset handset;
};

TEST_F(Fitting, ShrinksNoMoreThanNeededBeforeItCuts) {
    Text& name = text("Cardiovascular physiology");
    const double width = name.width() * 0.9;
    fitText(name, handset.grid(), {width});
    EXPECT_EQ(name.text(), "Cardiovascular physiology");
    EXPECT_LE(name.width(), width);
    // One size more is too wide, so the size found is the largest whole step that fits.
    name.setFontSize(name.fontSize() + 1);
    EXPECT_GT(name.width(), width);
}

TEST_F(Fitting, CutsWholeCharactersOnly) {
    for (const std::string character : {"m", "é", "e\u0301", "\U0001F44D\U0001F3FD", "数"}) {
        Text& name = fitText(text(repeated(character, 10'000)), handset.grid(), {500});
        const std::size_t kept = name.text().size() / character.size();
        EXPECT_EQ(name.text(), repeated(character, kept));
        EXPECT_LT(name.height(), 50);
        EXPECT_LE(name.width(), 500);
        name.setText(repeated(character, kept + 1));
        EXPECT_GT(name.width(), 500) << character;
    }
}

TEST_F(Fitting, AWrappedTextTakesTheLargestSizeThatFits) {
    Text& hint = fitWrappedText(text(repeated("some words ", 20), 800), 150);
    EXPECT_LE(hint.height(), 150);
    hint.setFontSize(hint.fontSize() + 1);
    EXPECT_GT(hint.height(), 150);
}

TEST_F(Fitting, AHugeWordIsWrappedWholeAtTheLargestSizeThatFits) {
    for (const std::string character : {"i", "e\u0301", "数"}) {
        const std::string name = repeated(character, 10'000);
        Text& cell = fitWrappedText(text(name, 500), 500);
        // Unlike fitText, wrapping never drops characters, even from a single word of 10,000.
        EXPECT_EQ(cell.text(), name);
        EXPECT_LE(cell.height(), 500);
        cell.setFontSize(cell.fontSize() + 1);
        EXPECT_GT(cell.height(), 500) << character;
    }
}

TEST_F(Fitting, AWordIsKeptWholeUnlessThatMakesItTooSmall) {
    // At 0.7 of its line the word needs a size near 42, above the limit of 30, so it shrinks onto
    // one line. At 0.3 it would need about 18, so it keeps size 60 and is broken.
    const double oneLine = text("Semester").width();
    Text& name = keepWordsWhole(text("Semester", 0.7 * oneLine), 30);
    EXPECT_EQ(name.height(), handset.stage().measure("S", name.fontSize()).height);
    EXPECT_EQ(keepWordsWhole(text("Semester", 0.3 * oneLine), 30).fontSize(), 60);
}

TEST_F(Fitting, WhatCannotFitStopsAtSizeOne) {
    EXPECT_EQ(fitWrappedText(text(repeated("line\n", 500), 100), 10).fontSize(), 1);
    EXPECT_EQ(fitText(text(repeated("line\n", 500)), handset.grid(), {500, 63}).fontSize(), 1);
}

}  // namespace
}  // namespace varuno::test
