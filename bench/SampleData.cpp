/*
 * Builds a store by learning numbered lessons one after another on days drawn at random, then
 * colours the topics and refreshes the colours of the days. The seed is fixed, so runs of one
 * build measure the same store.
 */
#include "SampleData.h"

#include <array>
#include <random>
#include <string>

#include "store/DayColours.h"
#include "support/Records.h"

namespace varuno {
namespace {

constexpr int lessonsPerTopic = 25;
constexpr std::array subjects{"Anatomie", "Biochimie", "Physiology", "Génétique", "Pharmacology"};
constexpr std::array titles{
    "Le cœur et ses valves", "Krebs cycle", "Système nerveux", "Cell membranes", "Hémostase",
    "Acid-base balance",     "Les reins"};

// Names repeat in turn but the number goes on: title 7 takes the first of the seven names again,
// with an 8 behind it.
std::string numbered(const auto& names, int number) {
    return std::string(names[static_cast<std::size_t>(number) % names.size()]) + " " +
           std::to_string(number + 1);
}

void finishFirstRun(WorkRecord& work) {
    work.setLanguage(Language::English);
    work.firstTime = work.showConditions = work.showInModifyJ = work.firstTimeCreate = work.firstTimeCreate2 =
        false;
    work.tuto1WFT = work.tuto11WFT = work.tuto2WFT = work.tutoNL = work.tutoPlanning1 = false;
    // The sizes that suit the design grid.
    for (std::size_t i = 0; i < numberOfFontSizes; ++i)
        work.fontSizes.stored[i] = work.fontSizes[static_cast<FontSize>(i)];
}

}  // namespace

MyData sampleData(int lessons, int days, DateParts today) {
    std::mt19937 random(1);
    // Both ends count: 120 days give 0 to 119 days ago, today included.
    std::uniform_int_distribution daysAgo(0, days - 1);
    std::uniform_real_distribution fraction(0.0, 0.8);

    MyData myData = newStoreOn(today);
    finishFirstRun(myData.work);
    // Lessons 0 to 24 share "Anatomie 1", and lesson 25 opens "Biochimie 2".
    for (int i = 0; i < lessons; ++i) {
        learn(myData, numbered(subjects, i / lessonsPerTopic), numbered(titles, i),
              addDays(today, -daysAgo(random)));
    }
    for (TopicRecord& topic : myData.work.topic) {
        topic.colour = {fraction(random), fraction(random), fraction(random)};
        topic.aColor = 1;
    }
    // Comes last, when the lessons and the topics' colours are in place.
    refreshDayColours(myData);
    return myData;
}

}  // namespace varuno
