// The rules that keep the Js of a list increasing, for the list editor and the new-list form.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "store/MyData.h"

namespace varuno {

inline constexpr int largestJ = 10'000;

enum class JEdit { Modify, AddBefore, AddAfter };

// Only Accepted changes anything.
enum class JOutcome {
    Accepted,
    Empty,  // nothing typed, or no whole number
    SmallerThanPrevious,
    GreaterThanNext,
    EqualToNext,
    EqualToPrevious,
    AboveLimit,
};

// The new-list form: adds the typed J at the end of the Js entered so far.
JOutcome appendJ(std::vector<NumberOrText>& days, std::string_view typed);

// The new-list form: replaces the J at position d.
JOutcome modifyJ(std::vector<NumberOrText>& days, std::size_t d, std::string_view typed);

// The list editor: edits the list at its J of position d, and recomputes its lessons. Save jEditFiles.
JOutcome editJ(MyData& myData, std::size_t listNumber, std::size_t d, JEdit edit, std::string_view typed);

// False for a list's only J, since a list without Js could never be edited again.
bool canDeleteJ(const ListOfJsRecord& list);

// Removes the J and recomputes the list's lessons; false, with nothing changed, unless canDeleteJ().
// Save jEditFiles.
bool deleteJ(MyData& myData, std::size_t listNumber, std::size_t d);

}  // namespace varuno
