/*
 * Lists the topic names and finds the touched one by its height, through a single surface over the
 * whole list instead of a button per row. A touch that begins on a row marks it as pressed, and
 * its release there opens the dates. A touch that moves too far up or down loses its row and is
 * handed to the list, which scrolls.
 */
#include "browser/TopicChooser.h"

#include <cmath>

#include "browser/ScreenList.h"
#include "browser/Screens.h"
#include "common/Fitting.h"
#include "platform/Shape.h"

namespace varuno::browser {
namespace {

constexpr double nameLeft = 50;
constexpr double firstNameY = 250;
constexpr double rowStep = 200;
constexpr FitBox nameBox{.width = 930, .height = 73, .cutBelow = 70};
constexpr double ruleHeight = 5;
constexpr double highlightHeight = 150;
// A finger that goes further up or down scrolls the list instead.
constexpr double longestPress = 30;

// Topic 0 has its name at 250, topic 3 at 250 + 3 * 200 = 850.
double nameYOf(std::size_t topicNumber) {
    return firstNameY + rowStep * static_cast<double>(topicNumber);
}

Box stripeAt(double y, double height) {
    return Box::around({Grid::width / 2, y}, {Grid::width, height});
}

}  // namespace

TopicChooser::TopicChooser(Group& parent, const Context& context)
    : View(parent, context), list_(addScreenList(*this, grid_)) {
    auto& names = list_.content().add<LazyRows>();
    for (std::size_t topicNumber = 0; topicNumber < myData_.work.topic.size(); ++topicNumber)
        addRow(names, topicNumber);
    // In the view, which the wheel still turns, but outside its content, which moves.
    Shape& surface = addRectangle(list_, grid_.safeArea());
    surface.onTouch([this, &surface](const Touch& touch) {
        if (touch.phase == Phase::Began) surface.takeFocus();
        onTopicDatesTouch(touch);
        return true;
    });
}

void TopicChooser::addRow(LazyRows& names, std::size_t topicNumber) {
    const TopicRecord& topic = myData_.work.topic[topicNumber];
    const double y = nameYOf(topicNumber);
    addFittedLine(names, grid_,
                  {topic.name, {nameLeft, y}, font(FontSize::size60), colourOf(topic.colour), nameBox});
    // Halfway to the next name: the line under topic 0 is at 350, between the names at 250 and
    // 450.
    addRectangle(list_.content(), grid_.box(stripeAt(y + rowStep / 2, ruleHeight)), palette::yellow);
}

void TopicChooser::onTopicDatesTouch(const Touch& touch) {
    if (touch.phase == Phase::Began) return press(topicAt(touch.position));
    const bool isSwipe = std::abs(touch.travel().y) > grid_.y(longestPress);
    // Leaves at once, because showDates replaces the screen that this view is on.
    if (touch.phase == Phase::Ended && !isSwipe && pressedTopic_) return showDates(context_, *pressedTopic_);
    if (isSwipe || touch.isOver()) press(std::nullopt);
    if (isSwipe && !touch.isOver()) list_.takeOver(touch);
}

// Converts to the content's coordinates first, which takes the scrolling into account. Topic 0
// covers the heights between 150 and 350, both excluded, so a touch exactly between two rows, like
// one below the last, finds no topic.
std::optional<std::size_t> TopicChooser::topicAt(Point onScreen) const {
    const double y = list_.content().toLocal(onScreen).y;
    for (std::size_t topicNumber = 0; topicNumber < myData_.work.topic.size(); ++topicNumber) {
        if (std::abs(y - grid_.y(nameYOf(topicNumber))) < grid_.y(rowStep / 2)) return topicNumber;
    }
    return std::nullopt;
}

// Removes the old highlight first, so there is at most one; without a topic it just clears the
// press.
void TopicChooser::press(std::optional<std::size_t> topicNumber) {
    pressedTopic_ = topicNumber;
    highlight_.remove();
    if (!topicNumber) return;
    highlight_ = addRectangle(list_.content(), grid_.box(stripeAt(nameYOf(*topicNumber), highlightHeight)),
                              palette::pressed(palette::background));
    // Added last, it would otherwise cover the name.
    highlight_->toBack();
}

}  // namespace varuno::browser
