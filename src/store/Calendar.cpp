/*
 * Checks, shifts, compares and spells dates by turning them into day counts. Each year's first day
 * comes from a closed formula and the months are then walked one by one. All arithmetic rests on
 * the rule that every fourth year has 29 days in February, so monthLength and firstDayOf must
 * agree on it. Dates from outside enter through realDate or parseDateString, which both let ifReal
 * decide.
 */
#include "store/Calendar.h"

#include <array>
#include <charconv>

namespace varuno {
namespace {

// Keeps every count of days within an int.
constexpr int lastYear = 999'999;
constexpr int daysInFourYears = 4 * 365 + 1;

// The month must lie in 1 to 12, as at() throws for others; ifReal therefore tests the month
// before it asks for the length.
int monthLength(int month, int year) {
    constexpr std::array lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : lengths.at(static_cast<std::size_t>(month - 1));
}

std::optional<DateParts> ifReal(DateParts date) {
    const bool isReal = date.year >= 1 && date.year <= lastYear && date.month >= 1 && date.month <= 12 &&
                        date.day >= 1 && date.day <= monthLength(date.month, date.year);
    return isReal ? std::optional(date) : std::nullopt;
}

// Days are counted from 1/1 of the leap year 0.
int firstDayOf(int year) {
    // The + 3 rounds up, which puts the leap day of year 0 before year 1: year 0 starts at 0, year
    // 1 at 1464 / 4 = 366, year 4 at 5847 / 4 = 1461.
    return (year * daysInFourYears + 3) / 4;
}

int dayCount(DateParts date) {
    int count = firstDayOf(date.year) + date.day - 1;
    for (int month = 1; month < date.month; ++month) count += monthLength(month, date.year);
    return count;
}

// Takes a number without sign or leading zero off the text; 0 when there is none.
int takeNumber(std::string_view& text) {
    if (text.starts_with('0')) return 0;
    int number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for an int leaves 0 behind with its digits taken off, and a minus sign
    // gives a negative number; ifReal refuses both.
    text.remove_prefix(static_cast<std::size_t>(parsed.ptr - text.data()));
    return number;
}

int takeNumberAndSlash(std::string_view& text) {
    const int number = takeNumber(text);
    if (!text.starts_with('/')) return 0;
    text.remove_prefix(1);
    return number;
}

}  // namespace

std::optional<DateParts> realDate(const NumberOrText& day, const NumberOrText& month,
                                  const NumberOrText& year) {
    return ifReal(
        {day.wholeNumber().value_or(0), month.wholeNumber().value_or(0), year.wholeNumber().value_or(0)});
}

DaysFrom::DaysFrom(DateParts date) : count_(dayCount(date)) {}

DateParts DaysFrom::plus(int days) const {
    const int count = count_ + days;
    // Inverts firstDayOf: day 365 gives 1460 / 1461 = 0, day 366 gives 1464 / 1461 = 1.
    const int year = count * 4 / daysInFourYears;
    // Starts as a day of January that may run past its end; the loop moves it on month by month.
    // Day 60 of 2100 becomes 29/2 after January's 31 days are taken off.
    DateParts result{count - firstDayOf(year) + 1, 1, year};
    for (int length = monthLength(1, year); result.day > length; length = monthLength(++result.month, year)) {
        result.day -= length;
    }
    return result;
}

DateParts addDays(DateParts date, int days) {
    return DaysFrom(date).plus(days);
}

DateParts nextDay(DateParts date) {
    return addDays(date, 1);
}

int daysBetween(DateParts from, DateParts to) {
    return dayCount(to) - dayCount(from);
}

std::string dateString(DateParts date) {
    return dateString(date.day, date.month, date.year);
}

std::string dateString(const NumberOrText& day, const NumberOrText& month, const NumberOrText& year) {
    return day.text() + '/' + month.text() + '/' + year.text();
}

std::optional<DateParts> parseDateString(std::string_view text) {
    // Braces evaluate their parts from left to right, which the calls need because each takes its
    // piece off the same text.
    const DateParts date{takeNumberAndSlash(text), takeNumberAndSlash(text), takeNumber(text)};
    return text.empty() ? ifReal(date) : std::nullopt;
}

}  // namespace varuno
