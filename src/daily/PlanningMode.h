// The four faces of the planning page: the timetable and the editor of each day.
#pragma once

#include <functional>

#include "store/DayWorkRecord.h"

namespace varuno::daily {

enum class Face { View, Create };

struct PlanningMode {
    Day day = Day::Today;
    Face face = Face::View;

    bool operator==(const PlanningMode&) const = default;
};

using ModeListener = std::function<void(PlanningMode)>;

// In design units; the bottom bar lies below.
inline constexpr double planningListHeight = 1820;

}  // namespace varuno::daily
