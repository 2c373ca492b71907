/*
 * Draws a column of day topics, each a title over a framed box of lesson names, and gives the
 * bottom of the last box in design units. Positions run down the list: each title is placed from
 * the last row of the topic before it.
 */
#include "common/TopicBoxes.h"

#include "common/Fitting.h"
#include "common/Frames.h"
#include "store/DayColours.h"

namespace varuno {
namespace {

constexpr double titleX = 30;
constexpr double titleHeight = 73;
constexpr double titleCutBelow = 60;
constexpr double titleDropAfterLastRow = 250;
constexpr double boxLeft = 40;
constexpr double boxWidth = 1000;
constexpr double boxDrop = 50;
constexpr double nameHeight = 63;

void drawTitle(LazyRows& lines, const Context& context, const DayTopicRecord& topic,
               const TopicBoxesLook& look, double y) {
    addFittedLine(lines, context.grid,
                  {topic.name,
                   {titleX, y - look.titleRise},
                   context.font(look.titleFont),
                   colourOf(topic.colour),
                   {look.titleWidth, titleHeight, titleCutBelow}});
}

void drawName(LazyRows& lines, const Context& context, const std::string& name, Colour colour,
              const TopicBoxesLook& look, double y) {
    addFittedLine(lines, context.grid,
                  {name, {look.nameX, y}, context.font(look.nameFont), colour, {look.nameWidth, nameHeight}});
}

}  // namespace

double drawTopicBoxes(Group& list, const Context& context, std::span<const DayTopicRecord> topics,
                      const TopicBoxesLook& look, const RowDecorator& decorate) {
    // Added before the lines, so that the frames lie beneath the texts.
    Group& frames = list.add();
    auto& lines = list.add<LazyRows>();
    double titleY = look.firstTitleY;
    // Declared outside the loop for the result; with no topics, the bottom is that of a default
    // Box.
    Box box;
    for (const DayTopicRecord& topic : topics) {
        const Colour colour = colourOf(topic.colour);
        const double rowsHeight = look.rowStep * static_cast<double>(topic.lessons.size());
        box = {boxLeft, titleY + boxDrop, boxWidth, rowsHeight + look.boxPadding};
        drawTitle(lines, context, topic, look, titleY);
        addFrame(frames, context.grid, context.grid.box(box), colour);

        // One step too high, as the loop adds a step before each row. From a title at 300, with a
        // drop of 120 and steps of 100, three rows stand at 420, 520 and 620 and the next title at
        // 870; without lessons y stays at 320 and the next title is at 570.
        double y = titleY + look.firstRowDrop - look.rowStep;
        for (const DayLessonRecord& entry : topic.lessons) {
            y += look.rowStep;
            // Without a day to judge the entry by, the name takes the topic's colour.
            drawName(lines, context, entry.name, look.day ? colourOf(entryColour(entry, *look.day)) : colour,
                     look, y);
            if (decorate) decorate(entry, y);
        }
        titleY = y + titleDropAfterLastRow;
    }
    return box.bottom();
}

}  // namespace varuno
