/*
 * Lists a topic's lessons in rows that are drawn lazily, and puts a Modify and Delete pair under
 * the name that is touched. At most one pair stands at a time, held in `modifyDeletePair_`. Modify
 * opens the lesson's screen; Delete asks first, then works behind the busy overlay, saves, and
 * leaves for a list that still exists.
 */
#include "browser/LessonsScreen.h"

#include <algorithm>

#include "browser/ScreenList.h"
#include "browser/Screens.h"
#include "browser/Texts.h"
#include "common/Buttons.h"
#include "common/Fitting.h"
#include "platform/LazyRows.h"
#include "store/LessonEdits.h"

namespace varuno::browser {
namespace {

constexpr double nameLeft = 10;
constexpr double rowZeroTop = 50;
constexpr double rowStep = 175;
constexpr FitBox nameBox{.width = 1050};
// From the top of the last name; enough to bring it above the back button.
constexpr double roomAfterLastRow = 240;

// A touch picks a name within this distance of its top edge.
constexpr double pickReach = 50;
constexpr double pairDrop = 100;
// The pair stands in the middle of the screen, or closer to a short name.
constexpr double seamAfterNameWidth = 190;

// Rows count from 1 here.
double topOfRow(std::size_t row) {
    // Lesson 0 is row 1, at 50 + 175 = 225; lesson 2 is row 3, at 575.
    return rowZeroTop + rowStep * static_cast<double>(row);
}

}  // namespace

LessonsScreen::LessonsScreen(Group& parent, const Context& context, std::size_t topicNumber)
    : View(parent, context), list_(addScreenList(*this, grid_, {})) {
    const std::size_t lessons = myData_.work.topic[topicNumber].lessons.size();
    // Gives the content its full height from the start, whichever rows are drawn. Ten lessons make
    // 1800 + 240 = 2040 units.
    addRectangle(list_.content(), grid_.box({0, 0, Grid::width, topOfRow(lessons) + roomAfterLastRow}));
    auto& rows = list_.content().add<LazyRows>();
    for (LessonPlace place{topicNumber, 0}; place.lessonNumber < lessons; ++place.lessonNumber) {
        // The place is captured by value, as the row may be drawn after the loop has moved on.
        rows.addRow(grid_.y(topOfRow(place.lessonNumber + 1)),
                    [this, place](Group& row) { drawRow(row, place); });
    }
    // A touch on the list takes the pair away, also when no pair is there to remove.
    list_.onScrollTouch([this](const Touch&) { modifyDeletePair_.remove(); });
    addBackButton(*this, context, grid_.at(backButtonAt), [this] { allTheLessons(context_); });
}

void LessonsScreen::drawRow(Group& row, LessonPlace place) {
    Text& name =
        addText(row, {myData_.work.lessonAt(place).name, grid_.at(nameLeft, topOfRow(place.lessonNumber + 1)),
                      font(FontSize::size50), palette::darkBlue, anchor::topLeft});
    fitText(name, grid_, nameBox).onTouch([this, &name, place](const Touch& touch) {
        if (touch.phase == Phase::Began) onLessonTouch(touch, name, place);
        return true;
    });
}

void LessonsScreen::onLessonTouch(const Touch& touch, const Text& name, LessonPlace place) {
    // Done before the reach is tested, so a touch too far below the name's top still dismisses the
    // pair of another row.
    modifyDeletePair_.remove();
    if (name.toLocal(touch.position).y >= grid_.y(pickReach)) return;
    // A name 200 units wide puts the seam at 200 + 190 = 390, if that is left of the middle; a
    // wide name leaves it in the middle.
    const Point seam{std::min(name.width() + grid_.x(seamAfterNameWidth), grid_.x(Grid::width / 2)),
                     name.position().y + grid_.y(pairDrop)};
    modifyDeletePair_ = addModifyDeletePair(
        list_.content(), context_, seam, {}, [this, place] { modifyLesson(context_, place); },
        [this, place] { deleteButtonFunction(place); });
}

void LessonsScreen::deleteButtonFunction(LessonPlace place) {
    // Nothing is deleted until the question is confirmed; the overlay comes only after that.
    context_.confirm(texts::reallyDeleteLesson, lifetime(), [this, place] {
        shell_.behindBusyOverlay(lifetime(), [this, place] { deleteLessonFunction(place); });
    });
}

void LessonsScreen::deleteLessonFunction(LessonPlace place) {
    const DeleteOutcome outcome = deleteLesson(myData_, place);
    shell_.save(lessonFiles);
    // When the topic went with its last lesson, its number no longer stands for it, so the list of
    // topics is shown. Otherwise the topic's list is asked for anew, since the rows here hold
    // lesson numbers from before the deletion.
    if (outcome == DeleteOutcome::TopicRemoved) {
        allTheLessons(context_);
    } else {
        allTheLessonsToModify(context_, place.topicNumber);
    }
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
}

}  // namespace varuno::browser
