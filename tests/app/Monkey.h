// A user who does anything at all, the same for the same seed.
#pragma once

#include <random>
#include <span>

#include "support/Phone.h"

namespace varuno::test {

class Monkey {
public:
    Monkey(Phone& phone, unsigned seed) : phone_(phone), random_(seed) {}

    // One tap, drag, typing, answer, wait, change of date or restart.
    void act();

    // Leaves whatever is on screen the way a user would. False when there is no way back to the home page.
    bool goHome();

private:
    void tapSomething();
    void tapAnywhere();
    void openAMenuRow();
    void drag();
    void turnWheel();
    void typeAnything();
    void fillInPlausibly();
    void wait();
    void changeDate();
    void restart();

    void touch(Point at);
    void answerAlert();
    bool showsRestartNotice() const;
    bool isHome();
    void stepBack();

    int between(int low, int high) {
        return low + static_cast<int>(random_() % static_cast<unsigned>(high - low + 1));
    }
    bool oneIn(int times) { return between(1, times) == 1; }
    Point anywhere() { return {1.0 * between(0, 1079), 1.0 * between(0, 1919)}; }

    template <class Choices>
    auto oneOf(const Choices& choices) {
        return choices[random_() % std::size(choices)];
    }

    Phone& phone_;
    std::mt19937 random_;
};

}  // namespace varuno::test
