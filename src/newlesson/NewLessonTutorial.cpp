/*
 * Lays a veil over the form with hints for the topic, the lesson, the date and the lists, a ring
 * around the more button and an arrow beside the list hint. The caller gets the veil back and can
 * track how long it stays.
 */
#include "newlesson/NewLessonTutorial.h"

#include <utility>

#include "newlesson/LessonFields.h"
#include "newlesson/Texts.h"
#include "platform/Image.h"

namespace varuno::newlesson {
namespace {

constexpr double hintHeight = 100;
constexpr HintText topicHint{texts::topicHint, {65, 555}, anchor::bottomLeft, 950, hintHeight};
constexpr HintText lessonHint{texts::lessonHint, {65, 830}, anchor::bottomLeft, 950, hintHeight};
constexpr HintText dateHint{texts::dateHint, {110, 1160}, anchor::bottomLeft, 690, hintHeight};
constexpr Point arrowAt{200, 1575};
constexpr double arrowHeight = 150;
constexpr double gapAfterArrow = 10;
constexpr double listHintRight = 1000;

void pointAtTheLists(HintVeil& veil, const Grid& grid, int fontSize) {
    const Image& arrow =
        addImage(veil, {"Third arrow.png", grid.at(arrowAt), {0, grid.y(arrowHeight)}, anchor::left});
    // The arrow's bounds are in pixels while hints are placed in design units, so the edge is
    // divided by the pixel width of one unit.
    const double left = arrow.bounds().right() / grid.x(1) + gapAfterArrow;
    const double right = listHintRight - grid.origin().x / grid.x(1);
    veil.addHint({texts::listHint, {left, arrowAt.y}, anchor::left, right - left, hintHeight}, fontSize);
}

}  // namespace

HintVeil& newLessonTutorial(Group& page, const Context& context, Action onDismiss) {
    auto& veil = page.add<HintVeil>(context, std::move(onDismiss));
    const int fontSize = context.font(FontSize::size60);
    // The lesson hint reuses the size the topic hint came out with, so that the two read alike.
    const int sizeTuto = veil.addHint(topicHint, fontSize).fontSize();
    veil.addRing(context.grid.at(moreButtonAt), context.grid.y(moreButtonSize.width / 2));
    veil.addHint(lessonHint, sizeTuto);
    veil.addHint(dateHint, fontSize);
    pointAtTheLists(veil, context.grid, fontSize);
    return veil;
}

}  // namespace varuno::newlesson
