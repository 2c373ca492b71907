/*
 * Covers the page with a blocker, a frame and a scrolling list that has one line per stored topic.
 * A touch on a name finishes with that name and a touch outside the box with none; both ways end
 * in finish(), so the listener is called from a single place.
 */
#include "newlesson/TopicPicker.h"

#include <cmath>
#include <utility>

#include "common/Fitting.h"
#include "common/Frames.h"
#include "platform/ScrollView.h"

namespace varuno::newlesson {
namespace {

constexpr Box frame = Box::around({540, 765}, {1000, 860});
// A touch outside this closes the picker.
constexpr Box inside{80, frame.top, 920, frame.height};
constexpr Box listView{90, 370, 900, 800};
constexpr Point firstNameAt{1, 50};
// Names stand at 50, 175, 300 and so on, and react up to 20 units either side of their middle, so
// 85 of the 125 units between two names choose nothing.
constexpr double nameStep = 125;
constexpr double nameWidth = 899;
// Above and below the middle of a name.
constexpr double nameReach = 20;

}  // namespace

TopicPicker::TopicPicker(Group& page, const Context& context, Listener listener)
    : View(page, context), listener_(std::move(listener)) {
    Group& cover = shell_.aboveTitleBar(*this);
    modalBlocker(cover, grid_).onTouch([this](const Touch& touch) { return closeTopicPicker(touch); });
    addFrame(cover, grid_, grid_.box(frame));
    Group& list = addScrollView(cover, {grid_.box(listView)}).content();
    double y = firstNameAt.y;
    for (const TopicRecord& topic : myData_.work.topic) {
        addName(list, topic.name, y);
        y += nameStep;
    }
}

void TopicPicker::addName(Group& list, const std::string& name, double y) {
    Text& text = addText(
        list, {name, grid_.at(firstNameAt.x, y), font(FontSize::size65), palette::titleBlue, anchor::left});
    fitText(text, grid_, {nameWidth}).onTouch([this, &text, name](const Touch& touch) {
        const bool isNear = std::abs(text.toLocal(touch.position).y) < grid_.y(nameReach);
        if (touch.phase == Phase::Began && isNear) finish(name);
        return true;
    });
}

bool TopicPicker::closeTopicPicker(const Touch& touch) {
    if (touch.phase == Phase::Began && !inside.contains(grid_.unitsOf(touch.position))) finish(std::nullopt);
    return true;
}

void TopicPicker::finish(const std::optional<std::string>& name) {
    // Removal comes first because the page's offerForm(), called by the listener, brings no fields
    // while the picker is still there.
    remove();
    listener_(name);
}

}  // namespace varuno::newlesson
