/*
 * Draws a topic's frame, name and buttons into a group of their own, placed at the name line.
 * Positions inside count from that line, so the name is at 0 and the same constants serve for
 * every row. The boxes are in design units and pass through the grid before they reach the text
 * and button helpers.
 */
#include "browser/TopicRow.h"

#include "browser/Texts.h"
#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"

namespace varuno::browser {
namespace {

constexpr Point nameAt{540, 0};
constexpr FitBox nameBox{.width = 1000};
// The three buttons span 80 to 320, 365 to 715 and 760 to 1000, which leaves gaps of 45.
constexpr Box changeColorButton = Box::around({200, topicRowButtonLine}, {240, 70});
constexpr Box viewOrModifyAllLessonsButton = Box::around({540, topicRowButtonLine}, {350, 70});
constexpr Box changeNameButton = Box::around({880, topicRowButtonLine}, {240, 70});

}  // namespace

void drawTopicRow(Group& list, const Context& context, double nameLine, const TopicRow& row) {
    const Grid& grid = context.grid;
    Group& group = list.add(grid.at(0, nameLine));
    addFrame(group, grid, grid.box(topicRowFrame), row.colour);
    fitText(addText(group, {row.name, grid.at(nameAt), context.font(FontSize::size60), row.colour}), grid,
            nameBox);

    const auto addButton = [&](const Phrase& label, const Box& box, Colour colour, const Action& onRelease) {
        addFlatButton(group, context,
                      {label, grid.at(box.centre()), grid.size(box.size()), FontSize::size30, colour},
                      onRelease);
    };
    addButton(texts::modifyColour, changeColorButton, palette::yellow, row.onChangeColour);
    addButton(texts::viewOrModifyLessons, viewOrModifyAllLessonsButton, palette::blue, row.onViewLessons);
    addButton(texts::modifyName, changeNameButton, palette::yellow, row.onChangeName);
}

}  // namespace varuno::browser
