// The lessons by topic and the app's settings: what "work.json" holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Flag.h"
#include "store/FontSizes.h"
#include "store/NumberOrText.h"
#include "store/StoredColour.h"
#include "store/UnknownMembers.h"

namespace varuno {

// An identifier or a counter. Positions in arrays are std::size_t, from 0.
using SerialNumber = std::int64_t;

// The largest whole number that a JSON number holds exactly. A file may hold no larger one, so counting
// stops there: whatever the app counts, it can read back.
inline constexpr SerialNumber largestSerialNumber = SerialNumber{1} << 53;

// The value that a counter takes for the next thing that it numbers. At the end of the count that value is
// already taken, so whatever gives numbers must not count further there.
constexpr SerialNumber nextSerialNumber(SerialNumber counter) {
    return counter < largestSerialNumber ? counter + 1 : largestSerialNumber;
}

enum class Language { English, French };

struct LessonRecord {
    std::string name{};             // unique among all lessons
    SerialNumber lessonNumber = 0;  // never changes and is never given again
    NumberOrText firstDay{};
    NumberOrText firstMonth{};
    NumberOrText firstYear{};
    std::optional<std::string> listName{};    // the only link to its list of Js; may name no list
    std::optional<std::size_t> listNumber{};  // where that list stood when it was chosen; never read
    std::vector<std::string> dates{};         // one dateString per J
    Flag isDoneToday{};                       // never read
    UnknownMembers unknown{};

    // Day, month and year of J0 as stored, joined by "/".
    std::string j0Text() const;

    bool isDueOn(const std::string& dateString) const;

    bool operator==(const LessonRecord&) const = default;
};

struct TopicRecord {
    std::string name{};  // unique; joins the topic to its day topics
    std::vector<LessonRecord> lessons{};
    StoredColour colour{};
    std::optional<double> aColor{};  // the opacity chosen in the picker; never read
    UnknownMembers unknown{};

    bool operator==(const TopicRecord&) const = default;
};

// Where a lesson stands: two positions, not identifiers.
struct LessonPlace {
    std::size_t topicNumber = 0;
    std::size_t lessonNumber = 0;

    bool operator==(const LessonPlace&) const = default;
};

struct WorkRecord {
    std::vector<TopicRecord> topic{};
    SerialNumber totalNumberOfLessons = 0;  // lessons ever added

    Flag firstTime{};                  // the first run is not over
    Flag showConditions{};             // the first run's dialogs are open
    Flag mustCheckIfListAssociated{};  // anything but false calls for the list repair

    // True while the hint is still to be shown.
    Flag showInModifyJ{};     // the list editor's
    Flag tuto1WFT{};          // first lesson, on the work of the day
    Flag tuto11WFT{};         // its blinking arrow
    Flag tuto2WFT{};          // ticking
    Flag tutoNL{};            // the new-lesson page's
    Flag tutoPlanning1{};     // today's timetable's
    Flag firstTimeCreate{};   // the planning editors'
    Flag firstTimeCreate2{};  // changing or deleting a time slot

    // Use language() and setLanguage(). The second is also the suffix of the tutorial's images.
    std::optional<std::string> selectedLanguage{};
    std::optional<std::string> languageForImages{};

    FontSizeTable fontSizes{};

    // The buffers of the new-lesson form.
    std::optional<std::string> newTopic{};
    std::optional<std::string> newLesson{};
    NumberOrText newDay{};
    NumberOrText newMonth{};
    NumberOrText newYear{};

    // The buffers of the inline editors and of the date search.
    std::optional<std::string> newTopic2{};   // a lesson's new topic, or a list's new name
    std::optional<std::string> newLesson2{};  // a lesson's or a topic's new name
    NumberOrText newDay3{};
    NumberOrText newMonth3{};
    NumberOrText newYear3{};

    // The parts of the revision dates last computed; never read.
    std::optional<std::vector<NumberOrText>> day{};
    std::optional<std::vector<NumberOrText>> month{};
    std::optional<std::vector<NumberOrText>> year{};

    UnknownMembers unknown{};

    // English until a language has been chosen.
    Language language() const;
    void setLanguage(Language language);

    LessonRecord& lessonAt(LessonPlace place);
    const LessonRecord& lessonAt(LessonPlace place) const;

    bool operator==(const WorkRecord&) const = default;
};

// Where the last lesson of one of the topics of `work` stands.
LessonPlace lastLessonOf(const WorkRecord& work, const TopicRecord& topic);

// Calls visit(topic, lesson) for every lesson, in the order of the store.
template <typename Work, typename Visit>
void forEachLesson(Work& work, Visit visit) {
    for (auto& topic : work.topic) {
        for (auto& lesson : topic.lessons) visit(topic, lesson);
    }
}

}  // namespace varuno
