// One topic on the topics screen: its name and three buttons, in a frame of its colour.
#pragma once

#include <string_view>

#include "common/Context.h"

namespace varuno::browser {

// In design units, from a row's name line.
inline constexpr Box topicRowFrame = Box::around({540, 50}, {1000, 200});
inline constexpr double topicRowButtonLine = 100;

struct TopicRow {
    std::string_view name;
    Colour colour;
    Action onChangeColour;
    Action onViewLessons;
    Action onChangeName;
};

void drawTopicRow(Group& list, const Context& context, double nameLine, const TopicRow& row);

}  // namespace varuno::browser
