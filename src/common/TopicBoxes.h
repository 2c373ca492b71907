// Topics one under the other, each a title over a framed box with a row per lesson.
#pragma once

#include <functional>
#include <span>

#include "common/Context.h"

namespace varuno {

// In design units; a topic's measures count from its title line.
struct TopicBoxesLook {
    double firstTitleY = 400;
    FontSize titleFont = FontSize::size60;
    double titleWidth = 1050;
    // How far above its line the title is drawn.
    double titleRise = 0;
    double firstRowDrop = 125;
    double rowStep = 100;
    // The box is as high as its rows' steps, plus this.
    double boxPadding = 50;
    double nameX = 200;
    FontSize nameFont = FontSize::size55;
    double nameWidth = 800;
    // Whose repeat colours the names take; without a day they take their topic's colour.
    std::optional<Day> day{};
};

// Draws what else belongs on an entry's row, whose y is in design units.
using RowDecorator = std::function<void(const DayLessonRecord& entry, double y)>;

// Gives the bottom of the last box in design units, 0 without a topic.
double drawTopicBoxes(Group& list, const Context& context, std::span<const DayTopicRecord> topics,
                      const TopicBoxesLook& look, const RowDecorator& decorate = {});

}  // namespace varuno
