/*
 * Strips surrounding spaces from typed names and searches the lessons of all topics for a name,
 * leaving the records as they are.
 */
#include "store/Names.h"

namespace varuno {

std::string trimmedName(std::string_view typed) {
    const std::size_t first = typed.find_first_not_of(' ');
    // Past this point `first` is a valid position; substr() would throw on npos.
    if (first == std::string_view::npos) return {};
    return std::string(typed.substr(first, typed.find_last_not_of(' ') - first + 1));
}

bool isLessonNameTaken(const WorkRecord& work, std::string_view name) {
    return std::ranges::any_of(work.topic,
                               [&](const TopicRecord& topic) { return findNamed(topic.lessons, name); });
}

}  // namespace varuno
