/*
 * Draws a small note with a line of text above the home pages, then fades it out and removes it. A
 * single group holds rectangle and text, so one fade and one removal deal with both.
 */
#include "newlesson/LessonAddedToast.h"

#include "common/Fitting.h"
#include "common/Palette.h"
#include "newlesson/Texts.h"
#include "platform/Shape.h"
#include "platform/Tweens.h"

namespace varuno::newlesson {
namespace {

// From the corner of the screen, not of the safe area.
constexpr Point toastAt{540, 1750};
constexpr Size toastSize{300, 100};
constexpr double cornerRadius = 12;
constexpr double widestText = 285;
constexpr Milliseconds fading = 1500ms;

}  // namespace

void lessonAddedToast(const Context& context) {
    const Grid& grid = context.grid;
    const Point at = grid.at(toastAt) - grid.origin();
    Group& toast = context.shell.abovePages();
    addRectangle(toast, {at, grid.size(toastSize), palette::lightGrey, {}, grid.y(cornerRadius)});
    // The limit of 285 leaves 15 of the rectangle's 300 design units free beside the text,
    // whatever the language.
    shrinkToWidth(addText(toast, {context.say(texts::lessonAdded), at, context.font(FontSize::size50),
                                  palette::toastGrey}),
                  grid.x(widestText));
    fadeTo(toast, 0, {.duration = fading, .onComplete = [&toast] { toast.remove(); }});
}

}  // namespace varuno::newlesson
