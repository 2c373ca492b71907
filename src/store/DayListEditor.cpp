#include "store/DayListEditor.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace varuno {
namespace {

// No file can hold this number.
constexpr SerialNumber removedMark = std::numeric_limits<SerialNumber>::min();

constexpr int questionsBeforeAnIndex = 8;

}  // namespace

DayListEditor::DayListEditor(DayWorkRecord& list, const DayWorkRecord* repeats)
    : list_(list), repeats_(repeats) {
    for (std::size_t topic = 0; topic < list.topic.size(); ++topic) {
        topicsByName_.try_emplace(list.topic[topic].name, topic);
        entriesLeft_.push_back(list.topic[topic].lessons.size());
        // A day topic left empty goes at the end, as one whose last entry was removed.
        if (list.topic[topic].lessons.empty()) mustTidy_ = true;
    }
}

DayListEditor::~DayListEditor() {
    if (mustTidy_)
        removeEntries(list_, [](const DayLessonRecord& entry) { return entry.number == removedMark; });
}

const DayLessonRecord& DayListEditor::add(const std::string& topicName, DayLessonRecord entry) {
    const std::size_t topic = topicNamed(topicName);
    std::vector<DayLessonRecord>& entries = list_.topic[topic].lessons;
    if (entriesByLesson_) (*entriesByLesson_)[entry.lessonNumber].push_back({topic, entries.size()});
    ++entriesLeft_[topic];
    entry.number = nextNumber();
    return entries.emplace_back(std::move(entry));
}

// A list holds far fewer entries than there are numbers, so one is always free.
SerialNumber DayListEditor::nextNumber() {
    SerialNumber& counter = list_.numberOfLessonsToRevise;
    if (counter < largestSerialNumber) return ++counter;
    if (!numbersInUse_) {
        numbersInUse_.emplace();
        forEachEntry(list_, [&](const DayLessonRecord& entry) { numbersInUse_->insert(entry.number); });
        // A leftover repeat of a number would take the tick of the entry given it.
        if (repeats_) {
            forEachEntry(*repeats_, [&](const DayLessonRecord& entry) {
                if (entry.numero) numbersInUse_->insert(*entry.numero);
            });
        }
    }
    SerialNumber number = 1;
    while (!numbersInUse_->insert(number).second) ++number;
    return number;
}

bool DayListEditor::holds(SerialNumber lessonNumber, EntryKind kind) {
    return std::ranges::any_of(entriesOf(lessonNumber),
                               [&](Position position) { return kind(at(position)); });
}

void DayListEditor::remove(SerialNumber lessonNumber, EntryKind kind) {
    std::erase_if(entriesOf(lessonNumber), [&](Position position) {
        if (!kind(at(position))) return false;
        at(position).number = removedMark;
        mustTidy_ = true;
        if (--entriesLeft_[position.topic] == 0) topicsByName_.erase(list_.topic[position.topic].name);
        return true;
    });
}

// One change of a lesson asks a few questions, which a walk of the list answers sooner than an index
// would be built; a change of a whole list asks one for each lesson. A rollover adds thousands of entries
// and asks none.
std::vector<DayListEditor::Position>& DayListEditor::entriesOf(SerialNumber lessonNumber) {
    if (!entriesByLesson_ && ++questions_ > questionsBeforeAnIndex) indexEntries();
    if (!entriesByLesson_) {
        scanned_.clear();
        forEachPosition([&](Position position) {
            if (at(position).lessonNumber == lessonNumber) scanned_.push_back(position);
        });
        return scanned_;
    }
    const auto found = entriesByLesson_->find(lessonNumber);
    if (found != entriesByLesson_->end()) return found->second;
    scanned_.clear();
    return scanned_;
}

void DayListEditor::indexEntries() {
    entriesByLesson_.emplace();
    forEachPosition(
        [&](Position position) { (*entriesByLesson_)[at(position).lessonNumber].push_back(position); });
}

// Of the entries not removed.
template <typename Visit>
void DayListEditor::forEachPosition(Visit visit) const {
    for (std::size_t topic = 0; topic < list_.topic.size(); ++topic) {
        const std::size_t size = list_.topic[topic].lessons.size();
        for (Position position{topic, 0}; position.entry < size; ++position.entry) {
            if (at(position).number != removedMark) visit(position);
        }
    }
}

std::size_t DayListEditor::topicNamed(const std::string& name) {
    const auto [found, isNew] = topicsByName_.try_emplace(name, list_.topic.size());
    if (isNew) {
        list_.topic.push_back({.name = name});
        entriesLeft_.push_back(0);
    }
    return found->second;
}

DayLessonRecord repeatCandidateOf(const DayLessonRecord& entry) {
    return {.name = entry.name,
            .lessonNumber = entry.lessonNumber,
            .numero = entry.number,
            .wasSimplyRepeatedFromWFT = true,
            .wasRepeated = entry.wasRepeated,
            .numberOfTimesRepeated = entry.numberOfTimesRepeated};
}

}  // namespace varuno
