/*
 * Edits a lesson's J0 through three buffers in `work`: the constructor fills them from the lesson
 * and opens the date fields on them, and the OK passes them to changeJ0. The change itself is made
 * behind the busy overlay, after the keyboard and the fields have gone.
 */
#include "browser/J0Editor.h"

#include <utility>

#include "browser/Texts.h"
#include "platform/Stage.h"
#include "store/LessonEdits.h"

namespace varuno::browser {
namespace {

constexpr DateFieldsLook fieldsLook{.y = 825, .underlineShift = -8};
constexpr Box patch = Box::around({540, fieldsLook.y}, {980, 100});
constexpr Point okAt{900, fieldsLook.y};
// The bands leave 597.5 to 920 free, around the fields and the OK at 825.
constexpr double upperBandBottom = 597.5;
constexpr double lowerBandTop = 920;

InlineEditorLook editorLook(const Grid& grid) {
    return {.patch = grid.box(patch),
            .okAt = grid.at(okAt),
            .bands = {grid.band(0, upperBandBottom), grid.band(lowerBandTop, Grid::height)}};
}

}  // namespace

J0Editor::J0Editor(Group& parent, const Context& context, LessonPlace place, Action onClosed)
    : InlineEditor(parent, context, editorLook(context.grid), [this] { okJ0ButtonFunction(); }),
      place_(place),
      onClosed_(std::move(onClosed)),
      fields_(add<DateFields>(context, fieldsLook)) {
    WorkRecord& work = myData_.work;
    const LessonRecord& lesson = work.lessonAt(place);
    // Filled before the fields open, so an OK without any typing gives back the date the lesson
    // already has.
    work.newDay3 = lesson.firstDay;
    work.newMonth3 = lesson.firstMonth;
    work.newYear3 = lesson.firstYear;
    fields_.open(work.newDay3, work.newMonth3, work.newYear3);
}

void J0Editor::okJ0ButtonFunction() {
    stage().dismissKeyboard();
    fields_.close();
    shell_.behindBusyOverlay(lifetime(), [this] {
        applyTypedDate();
        remove();
        onClosed_();
    });
}

void J0Editor::applyTypedDate() {
    const WorkRecord& work = myData_.work;
    // A wrong date only warns and a changed one is saved; any other outcome does neither. The
    // editor closes in all these cases.
    const J0Outcome outcome = changeJ0(myData_, place_, work.newDay3, work.newMonth3, work.newYear3);
    if (outcome == J0Outcome::WrongDate) context_.warn(texts::wrongDate);
    if (outcome == J0Outcome::Changed) shell_.save(lessonFiles);
}

}  // namespace varuno::browser
