/*
 * Finds lessons by position or date and keeps the two stored forms of the language in step.
 */
#include "store/WorkRecord.h"

#include <algorithm>

#include "store/Calendar.h"

namespace varuno {
namespace {

constexpr const char* frenchSuffix = " french";

}  // namespace

std::string LessonRecord::j0Text() const {
    return dateString(firstDay, firstMonth, firstYear);
}

bool LessonRecord::isDueOn(const std::string& dateString) const {
    // Compares the text exactly: "1/2/2024" does not match "01/2/2024".
    return std::ranges::find(dates, dateString) != dates.end();
}

// Only the suffix decides; an absent or unexpected one gives English.
Language WorkRecord::language() const {
    return languageForImages == frenchSuffix ? Language::French : Language::English;
}

void WorkRecord::setLanguage(Language language) {
    selectedLanguage = language == Language::French ? "French" : "English";
    languageForImages = language == Language::French ? frenchSuffix : "";
}

LessonRecord& WorkRecord::lessonAt(LessonPlace place) {
    return topic.at(place.topicNumber).lessons.at(place.lessonNumber);
}

const LessonRecord& WorkRecord::lessonAt(LessonPlace place) const {
    return topic.at(place.topicNumber).lessons.at(place.lessonNumber);
}

// The position comes from the address, so topic must be an element of work.topic, not a copy, and
// hold a lesson: with three, lessonNumber is 2.
LessonPlace lastLessonOf(const WorkRecord& work, const TopicRecord& topic) {
    return {static_cast<std::size_t>(&topic - work.topic.data()), topic.lessons.size() - 1};
}

}  // namespace varuno
