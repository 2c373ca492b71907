// The app's calendar, in which every fourth year is a leap year, 2100 included.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateParts.h"
#include "store/NumberOrText.h"

namespace varuno {

// The date that the three values spell; nothing when one is no whole number or the day does not exist.
std::optional<DateParts> realDate(const NumberOrText& day, const NumberOrText& month,
                                  const NumberOrText& year);

// `days` may be negative.
DateParts addDays(DateParts date, int days);

// The same from one date many times, counting its days once.
class DaysFrom {
public:
    explicit DaysFrom(DateParts date);
    DateParts plus(int days) const;

private:
    int count_;
};

DateParts nextDay(DateParts date);

// Negative when `to` is the earlier day.
int daysBetween(DateParts from, DateParts to);

// "5/3/2024". A lesson is due on a day exactly when this text is among its dates.
std::string dateString(DateParts date);

// The same form with each part spelt as it is stored.
std::string dateString(const NumberOrText& day, const NumberOrText& month, const NumberOrText& year);

// Nothing unless the text is exactly the dateString of a real date.
std::optional<DateParts> parseDateString(std::string_view text);

}  // namespace varuno
