/*
 * Counts the date's days from the epoch, which gives the weekday as a number from 0 for Sunday,
 * the order of the table.
 */
#include "platform/Clock.h"

#include <array>

namespace varuno {

std::string_view englishWeekday(DateParts date) {
    static constexpr std::array<std::string_view, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                           "Thursday", "Friday", "Saturday"};
    const std::chrono::sys_days day{std::chrono::year{date.year} / date.month / date.day};
    return names.at(std::chrono::weekday{day}.c_encoding());
}

}  // namespace varuno
