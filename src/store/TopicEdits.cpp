/*
 * Edits one topic of the work record, found by position, and carries the change to the day lists,
 * which hold topics of their own joined to it by name. A position out of range throws before
 * anything has changed.
 */
#include "store/TopicEdits.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "store/DayColours.h"
#include "store/Names.h"

namespace varuno {
namespace {

// Renames a topic or a day topic, or merges it into the one that has the name already.
template <typename Topic>
RenameOutcome renameOrMerge(std::vector<Topic>& topics, Topic& topic, const std::string& name) {
    Topic* survivor = findNamed(topics, name);
    if (!survivor) {
        topic.name = name;
        return RenameOutcome::Renamed;
    }
    // Must precede the erase, which shifts the later topics and may leave both survivor and topic
    // referring to the wrong element.
    std::ranges::move(topic.lessons, std::back_inserter(survivor->lessons));
    topics.erase(topics.begin() + (&topic - topics.data()));
    return RenameOutcome::Merged;
}

}  // namespace

void setTopicColour(MyData& myData, std::size_t topicNumber, ColourFractions colour, double opacity) {
    TopicRecord& topic = myData.work.topic.at(topicNumber);
    topic.colour = {colour.red, colour.green, colour.blue};
    topic.aColor = opacity;
    syncTopicColours(myData);
}

RenameOutcome renameTopic(MyData& myData, std::size_t topicNumber, std::string_view typedName) {
    TopicRecord& topic = myData.work.topic.at(topicNumber);
    const std::string name = trimmedName(typedName);
    // Without the second test the topic would find itself as survivor and be erased.
    if (name.empty() || name == topic.name) return RenameOutcome::Unchanged;

    // The day lists go first: they are searched by the old name, which the next step replaces or
    // removes.
    for (DayWorkRecord* list : {&myData.workForToday, &myData.workForTomorrow}) {
        if (DayTopicRecord* dayTopic = findNamed(list->topic, topic.name))
            renameOrMerge(list->topic, *dayTopic, name);
    }
    const RenameOutcome outcome = renameOrMerge(myData.work.topic, topic, name);
    syncTopicColours(myData);
    return outcome;
}

}  // namespace varuno
