/*
 * Derives the colours in the day lists from two sources: a day topic takes the colour of the topic
 * with its name, and an entry takes one from its repeat count. The results are stored in the
 * lists, and drawing falls back on the same rule where no colour is stored.
 */
#include "store/DayColours.h"

#include <string_view>
#include <unordered_map>

namespace varuno {
namespace {

constexpr ColourFractions rgb(double red, double green, double blue) {
    return {red / 255, green / 255, blue / 255};
}

constexpr ColourFractions green = rgb(30, 200, 70);
constexpr ColourFractions lightGreen = rgb(143, 206, 74);
constexpr ColourFractions orange = rgb(247, 150, 70);
constexpr ColourFractions red = rgb(255, 0, 0);

constexpr SerialNumber redFromRepeats = 3;

// A repeat candidate already shows the colour that it will have once it is carried.
ColourFractions repeatColour(const DayLessonRecord& entry, Day day) {
    const auto& count = entry.numberOfTimesRepeated;
    // A count of 2 is orange today but red tomorrow, where it is judged as 3.
    if (count) return *count + (day == Day::Tomorrow ? 1 : 0) >= redFromRepeats ? red : orange;
    if (day == Day::Today) return green;
    return entry.wasSimplyRepeatedFromWFT.isTrue() ? orange : lightGreen;
}

}  // namespace

void syncTopicColours(MyData& myData) {
    // The keys and pointers refer into work.topic, which must not change while the map lives. Of
    // topics with equal names the last one counts.
    std::unordered_map<std::string_view, const StoredColour*> colours;
    for (const TopicRecord& topic : myData.work.topic) colours[topic.name] = &topic.colour;
    for (const Day day : {Day::Today, Day::Tomorrow}) {
        for (DayTopicRecord& dayTopic : myData.workFor(day).topic) {
            const auto found = colours.find(dayTopic.name);
            if (found != colours.end()) dayTopic.colour = *found->second;
        }
    }
}

void repeatColourRule(MyData& myData, Day day) {
    forEachEntry(myData.workFor(day), [&](DayLessonRecord& entry) {
        // An absent count passes as 1 and is coloured; a stored count of 0 keeps the colour it
        // has.
        if (entry.numberOfTimesRepeated.value_or(1) >= 1) entry.color = repeatColour(entry, day);
    });
}

void refreshDayColours(MyData& myData) {
    syncTopicColours(myData);
    repeatColourRule(myData, Day::Today);
    repeatColourRule(myData, Day::Tomorrow);
}

ColourFractions entryColour(const DayLessonRecord& entry, Day day) {
    return entry.color ? withinRange(*entry.color) : repeatColour(entry, day);
}

}  // namespace varuno
