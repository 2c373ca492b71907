// Believable stores of any size for the benchmarks.
#pragma once

#include "store/MyData.h"

namespace varuno {

inline constexpr DateParts sampleDay{15, 3, 2027};

// The store of a student who is past the first run and has no revision overdue `today`. The lessons
// were learnt over the last `days` days, 25 to a coloured topic, all on the first list. 1,000 lessons over
// 120 days give 85 entries today; a year later with nothing ticked they give some 5,500.
MyData sampleData(int lessons, int days = 120, DateParts today = sampleDay);

// Lessons learnt over ten years: the store grows, while each day brings about as many entries as at 1,000.
inline constexpr int decade = 3650;

}  // namespace varuno
