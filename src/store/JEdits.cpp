/*
 * Turns each typed J into one splice that is checked against its neighbours before the vector
 * changes. appendJ(), modifyJ() and editJ() choose the position and whether one J is replaced;
 * spliceJ() parses the text, asks checkOrder() and stores the J. editJ() and deleteJ() work on a
 * stored list, so they also recompute its lessons after a change.
 */
#include "store/JEdits.h"

#include <optional>
#include <string>
#include <utility>

#include "store/RevisionDates.h"

namespace varuno {
namespace {

// Picks the message, not the verdict: changing the 5 of 3, 5, 9 to 10001 gives GreaterThanNext
// with Last, while inserting 10001 before that 9 gives AboveLimit with First.
enum class LimitChecked { First, Last };

// The typed J takes the place of the `replaced` Js, none or one, at `position`.
struct Splice {
    std::size_t position;
    std::size_t replaced;
    LimitChecked limitChecked;
};

JOutcome checkOrder(std::optional<int> previous, int j, std::optional<int> next, LimitChecked limitChecked) {
    if (limitChecked == LimitChecked::First && j > largestJ) return JOutcome::AboveLimit;
    if (previous && *previous > j) return JOutcome::SmallerThanPrevious;
    if (next && *next < j) return JOutcome::GreaterThanNext;
    if (next == j) return JOutcome::EqualToNext;
    if (previous == j) return JOutcome::EqualToPrevious;
    return j > largestJ ? JOutcome::AboveLimit : JOutcome::Accepted;
}

JOutcome spliceJ(std::vector<NumberOrText>& days, Splice splice, std::string_view typed) {
    NumberOrText j{std::string(typed)};
    const auto value = j.wholeNumber();
    if (!value) return JOutcome::Empty;

    const std::size_t after = splice.position + splice.replaced;
    // A neighbour that is missing or holds no whole number sets no bound on its side. A position
    // past the end throws here, before anything is inserted.
    const auto previous = splice.position > 0 ? days.at(splice.position - 1).wholeNumber() : std::nullopt;
    const auto next = after < days.size() ? days[after].wholeNumber() : std::nullopt;
    const JOutcome outcome = checkOrder(previous, *value, next, splice.limitChecked);
    if (outcome != JOutcome::Accepted) return outcome;

    // An insertion first opens a blank slot, so the next line serves both cases.
    if (splice.replaced == 0) days.emplace(days.begin() + static_cast<std::ptrdiff_t>(splice.position));
    days.at(splice.position) = std::move(j);
    return outcome;
}

}  // namespace

JOutcome appendJ(std::vector<NumberOrText>& days, std::string_view typed) {
    return spliceJ(days, {days.size(), 0, LimitChecked::Last}, typed);
}

JOutcome modifyJ(std::vector<NumberOrText>& days, std::size_t d, std::string_view typed) {
    return spliceJ(days, {d, 1, LimitChecked::Last}, typed);
}

JOutcome editJ(MyData& myData, std::size_t listNumber, std::size_t d, JEdit edit, std::string_view typed) {
    ListOfJsRecord& list = myData.listOfJs.at(listNumber);
    const Splice insertion{edit == JEdit::AddAfter ? d + 1 : d, 0, LimitChecked::First};
    const JOutcome outcome =
        edit == JEdit::Modify ? modifyJ(list.days, d, typed) : spliceJ(list.days, insertion, typed);
    if (outcome == JOutcome::Accepted) updateAllLessons(myData, list);
    return outcome;
}

bool canDeleteJ(const ListOfJsRecord& list) {
    return list.days.size() > 1;
}

bool deleteJ(MyData& myData, std::size_t listNumber, std::size_t d) {
    ListOfJsRecord& list = myData.listOfJs.at(listNumber);
    // Removing a J cannot break the increasing order, so only the count and the position are
    // checked.
    if (!canDeleteJ(list) || d >= list.days.size()) return false;
    list.days.erase(list.days.begin() + static_cast<std::ptrdiff_t>(d));
    updateAllLessons(myData, list);
    return true;
}

}  // namespace varuno
