// A day of the calendar as three numbers.
#pragma once

#include <compare>

namespace varuno {

struct DateParts {
    int day = 1;
    int month = 1;
    int year = 1;

    bool operator==(const DateParts&) const = default;

    constexpr std::strong_ordering operator<=>(const DateParts& other) const {
        if (year != other.year) return year <=> other.year;
        if (month != other.month) return month <=> other.month;
        return day <=> other.day;
    }
};

}  // namespace varuno
