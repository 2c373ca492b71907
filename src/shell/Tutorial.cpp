/*
 * Lays seven slides side by side in one group and shows one by moving the group to -xOf(slide_).
 * The arrows, drags and flings all go through select(), which keeps slide_ in range and makes the
 * ring, arrows and tick agree with it; its caller then moves the group. The dots and buttons are
 * outside the group, so they stay still. The tick on the last slide removes the view, reports the
 * end and closes the first run.
 */
#include "shell/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/Fitting.h"
#include "common/Frames.h"
#include "platform/Image.h"
#include "shell/FirstRun.h"
#include "shell/Gesture.h"
#include "shell/TutorialTexts.h"

namespace varuno::shell {
namespace {

// Slide 0 is the introduction, 1 to 5 have a picture and a caption, and 6 is the closing text.
// Another caption needs a higher number here.
constexpr int lastSlide = 6;
constexpr Point middle{540, 960};
constexpr double textWidth = 1020;
constexpr double introHeight = 1500;
constexpr double closingHeight = 700;
constexpr Point pictureAt{540, 760};
constexpr double pictureHeight = 1440;
constexpr double captionY = 1625;
constexpr double captionHeight = 240;
constexpr double controlsY = 1830;
constexpr double controlSide = 100;
constexpr double controlInset = 100;
constexpr double dotStep = 80;
constexpr double dotRadius = 10;
constexpr double ringRadius = 22;
constexpr double ringOutline = 5;
constexpr Milliseconds glide = 300ms;

// The row is centred on the screen's middle: slide 0 is at 540 - 3 * 80 = 300, slide 3 at 540 and
// slide 6 at 780.
Point dotOf(int slide) {
    return {middle.x + (slide - lastSlide / 2.0) * dotStep, controlsY};
}

}  // namespace

Tutorial::Tutorial(Group& parent, const Context& context, Action onFinished)
    : View(parent, context), tutorialSlidesGroup_(add()), mover_(tutorialSlidesGroup_) {
    Shape& blocker = modalBlocker(*this, grid_, palette::black);
    // The slides' group was added in the initialiser list, so the black blocker must go behind it.
    blocker.toBack();
    blocker.onTouch([this, &blocker](const Touch& touch) {
        if (touch.phase == Phase::Began) blocker.takeFocus();
        tutorialSwipeListener(touch);
        return true;
    });
    drawSlides();
    drawControls(std::move(onFinished));
    // It has to come last, because it uses the ring and buttons that drawControls() makes.
    select(0);
}

void Tutorial::drawSlides() {
    drawText(0, texts::tutorialIntro, middle.y, introHeight, Align::Centre);
    const std::string suffix = myData_.work.language() == Language::French ? " french" : "";
    int slide = 0;
    for (const Phrase& caption : texts::tutorialCaptions) {
        // The increment comes first, so the first caption gets slide 1 and "Tuto 1.png", or "Tuto
        // 1 french.png" in French.
        const std::string picture = "Tuto " + std::to_string(++slide) + suffix + ".png";
        addImage(tutorialSlidesGroup_,
                 {picture, grid_.at(pictureAt) + Point{xOf(slide), 0}, {0, grid_.y(pictureHeight)}});
        drawText(slide, caption, captionY, captionHeight, Align::Left);
    }
    drawText(lastSlide, texts::tutorialClosing, middle.y, closingHeight, Align::Centre);
}

void Tutorial::drawText(int slide, const Phrase& words, double y, double height, Align align) {
    Text& text = addText(tutorialSlidesGroup_,
                         {say(words), grid_.at(middle.x, y) + Point{xOf(slide), 0}, font(FontSize::size60),
                          palette::white, anchor::centre, grid_.x(textWidth), align});
    fitWrappedText(text, grid_.y(height));
}

void Tutorial::drawControls(Action onFinished) {
    for (int slide = 0; slide <= lastSlide; ++slide) {
        addCircle(*this, {grid_.at(dotOf(slide)), grid_.y(dotRadius), palette::white});
    }
    myCircle_ =
        addCircle(*this, {.radius = grid_.y(ringRadius), .stroke = {palette::white, grid_.y(ringOutline)}});
    const double right = Grid::width - controlInset;
    arrowLeft_ = addControl("Arrow.png", controlInset, [this] { glideBy(-1); });
    arrowRight_ = addControl("Arrow 2.png", right, [this] { glideBy(1); });
    // The tick shares the right arrow's place; select() shows just one of them at a time.
    tickToFinishTuto_ =
        addControl("Tick to finish tuto.png", right, [this, finished = std::move(onFinished)] {
            remove();
            finished();
            endFirstRun(context_);
        });
}

Button& Tutorial::addControl(std::string_view image, double x, Action onPress) {
    Button& button = addImageButton(
        *this, {.image = image, .at = grid_.at(x, controlsY), .size = grid_.square(controlSide)});
    button.onPress(std::move(onPress));
    return button;
}

void Tutorial::tutorialSwipeListener(const Touch& touch) {
    if (touch.phase == Phase::Began) drag_ = Drag{touch.time, touch.position.x};
    // Without a beginning seen here there is no start time or x to measure from, so the rest of
    // such a touch is ignored.
    if (!drag_) return;
    const double travel = touch.travel().x;
    if (touch.isOver()) {
        // At either end the step may point past the slides; select() clamps it, and the jump below
        // brings the group back into line.
        select(slide_ + pageStep(grid_, std::abs(travel), travel, touch.time - drag_->startTime));
        mover_.jumpTo({-xOf(slide_), 0});
        drag_.reset();
    } else if (std::abs(travel) > grid_.x(dragStart)) {
        // previousX keeps the starting x until the threshold is passed, so the first move catches
        // up with the finger: from 500 to 540 it is 40 at once, then only the difference since the
        // last call.
        const double distance = touch.position.x - std::exchange(drag_->previousX, touch.position.x);
        // The group stays between the last slide's place and 0, so no drag uncovers the space
        // beyond the ends.
        mover_.jumpTo({std::clamp(tutorialSlidesGroup_.position().x + distance, -xOf(lastSlide), 0.0), 0});
    }
}

void Tutorial::glideBy(int step) {
    select(slide_ + step);
    mover_.moveTo({-xOf(slide_), 0}, {glide});
}

void Tutorial::select(int slide) {
    slide_ = std::clamp(slide, 0, lastSlide);
    myCircle_->setPosition(grid_.at(dotOf(slide_)));
    arrowLeft_->setVisible(slide_ > 0);
    arrowRight_->setVisible(slide_ < lastSlide);
    tickToFinishTuto_->setVisible(slide_ == lastSlide);
}

// The step is the whole screen's width, not the design width, so that neighbouring slides start
// outside the screen.
double Tutorial::xOf(int slide) const {
    return slide * grid_.wholeScreen().width;
}

}  // namespace varuno::shell
