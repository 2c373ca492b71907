/*
 * Lists a topic's lessons by name in the topic's colour, each with a touch handler that opens the
 * dates pop-up for its own place. The rows are laid out once, in the constructor, from the lessons
 * there at that moment.
 */
#include "browser/DatesScreen.h"

#include <cmath>

#include "browser/DatesPopUp.h"
#include "browser/ScreenList.h"
#include "browser/Screens.h"
#include "common/Buttons.h"

namespace varuno::browser {
namespace {

constexpr double nameLeft = 20;
constexpr double firstNameY = 250;
constexpr double rowStep = 150;
// The last name can be brought above the back button.
constexpr Size listMargin{nameLeft, 180};
// From the middle of a name, up and down.
constexpr double touchReach = 30;

}  // namespace

DatesScreen::DatesScreen(Group& parent, const Context& context, std::size_t topicNumber)
    : View(parent, context), list_(addScreenList(*this, grid_, listMargin, Scrolls::BothWays)) {
    const std::size_t lessons = myData_.work.topic[topicNumber].lessons.size();
    for (std::size_t lessonNumber = 0; lessonNumber < lessons; ++lessonNumber)
        addRow({topicNumber, lessonNumber});
    addBackButton(*this, context, grid_.at(backButtonAt), [this] { viewAllDates(context_); });
}

void DatesScreen::addRow(LessonPlace place) {
    const TopicRecord& topic = myData_.work.topic[place.topicNumber];
    // Lesson 0 stands at 250 and lesson 2 at 250 + 2 * 150 = 550.
    const double y = firstNameY + rowStep * static_cast<double>(place.lessonNumber);
    Text& name = addText(list_.content(), {topic.lessons[place.lessonNumber].name, grid_.at(nameLeft, y),
                                           font(FontSize::size50), colourOf(topic.colour), anchor::left});
    // The name is anchored at its left middle, so local y is the distance from that middle. A
    // reach of 30 either way, in rows 150 apart, keeps neighbours from claiming the same touch.
    name.onTouch([this, &name, place](const Touch& touch) {
        const bool isInReach = std::abs(name.toLocal(touch.position).y) < grid_.y(touchReach);
        if (touch.phase != Phase::Began || !isInReach) return false;
        // The pop-up's group is not part of the list, so it does not scroll with the names.
        datesPopUp(shell_.aboveTitleBar(*this), context_, place);
        return true;
    });
}

}  // namespace varuno::browser
