// Colouring, renaming and merging topics.
#pragma once

#include <cstddef>
#include <string_view>

#include "store/MyData.h"

namespace varuno {

// Also colours the topic in both day lists. Save lessonFiles.
void setTopicColour(MyData& myData, std::size_t topicNumber, ColourFractions colour, double opacity);

enum class RenameOutcome { Unchanged, Renamed, Merged };

// An empty or blank name changes nothing. The name of another topic merges this one into it: this one is
// removed, so the later topics move up. Save lessonFiles.
RenameOutcome renameTopic(MyData& myData, std::size_t topicNumber, std::string_view typedName);

}  // namespace varuno
