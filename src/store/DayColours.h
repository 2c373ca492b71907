// The colours of the day lists: a topic's own, and an entry's by how often it was put off.
#pragma once

#include "store/MyData.h"

namespace varuno {

// Copies each topic's colour, or its lack of one, to the day topics of its name. Touches dayListFiles.
void syncTopicColours(MyData& myData);

// Stores in every entry of that day's list the colour of its repeat count. Touches fileOf(day).
void repeatColourRule(MyData& myData, Day day);

// Both of the above, for both days. Touches dayListFiles.
void refreshDayColours(MyData& myData);

// The colour to draw an entry in: the stored one, or that of its repeat count when it has none yet.
ColourFractions entryColour(const DayLessonRecord& entry, Day day);

}  // namespace varuno
