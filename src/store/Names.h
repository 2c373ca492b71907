// The rules that the names of topics, lessons and lists share.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "store/WorkRecord.h"

namespace varuno {

// Only Accepted changes anything.
enum class NameOutcome {
    Accepted,
    Empty,      // nothing typed, or blanks only
    Unchanged,  // the name that it already has
    NameTaken,
};

// Without its leading and trailing spaces. A name that comes out empty counts as an empty field.
std::string trimmedName(std::string_view typed);

// Exact comparison with the lessons of every topic.
bool isLessonNameTaken(const WorkRecord& work, std::string_view name);

// The first record of that name, or null.
template <typename Records>
auto* findNamed(Records& records, std::string_view name) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.name == name; });
    return found == records.end() ? nullptr : &*found;
}

// The first record of that name, which is appended when there is none.
template <typename Record>
Record& findOrAppendNamed(std::vector<Record>& records, const std::string& name) {
    Record* found = findNamed(records, name);
    return found ? *found : records.emplace_back(Record{.name = name});
}

}  // namespace varuno
