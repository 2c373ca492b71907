/*
 * Builds one text from the store: first each topic with its lessons, then the lists of days. The
 * labels carry their own line breaks and commas, so the code mostly just joins label and value.
 */
#include "store/Export.h"

#include <functional>

namespace varuno {
namespace {

struct Labels {
    std::string topic;
    std::string lesson;
    std::string selectedList;
    std::string j0;
    std::string dates;
    std::string listName;
    std::string days;
};

Labels labelsIn(Language language) {
    if (language == Language::French) {
        return {"Thème: ",
                "\nCours: ",
                ", Liste choisie: ",
                ", J0:",
                ", Dates de révision: ",
                "\n\nNom de liste: ",
                "\nListe de Js: "};
    }
    // The values fill Labels by position and must keep the order of its members, as in the French
    // set.
    return {"Topic Name: ",          "\nLesson Name: ", ", Selected List: ", ", D0:",
            ", Dates of revision: ", "\n\nList Name: ", "\nList of Ds: "};
}

// Without an item, the label is left out too.
template <typename Items, typename TextOf = std::identity>
void appendSeries(std::string& text, std::string_view label, const Items& items, TextOf textOf = {}) {
    // The label serves as the separator before the first item, and a comma from then on: two dates
    // give ", Dates of revision: 5/3/2024, 8/3/2024".
    std::string_view separator = label;
    for (const auto& item : items) {
        text.append(separator).append(std::invoke(textOf, item));
        separator = ", ";
    }
}

void appendTopic(std::string& text, const TopicRecord& topic, const Labels& labels) {
    if (!text.empty()) text += "\n\n\n";
    text += labels.topic + topic.name;
    for (const LessonRecord& lesson : topic.lessons) {
        text += labels.lesson + lesson.name + labels.selectedList + lesson.listName.value_or("");
        text += labels.j0 + lesson.j0Text();
        appendSeries(text, labels.dates, lesson.dates);
    }
}

}  // namespace

bool hasSomethingToExport(const MyData& myData) {
    // An absent firstTime counts as a finished first run.
    return !myData.work.topic.empty() && !myData.work.firstTime.isTrue();
}

std::string exportText(const MyData& myData) {
    const Labels labels = labelsIn(myData.work.language());
    std::string text;
    for (const TopicRecord& topic : myData.work.topic) appendTopic(text, topic, labels);
    for (const ListOfJsRecord& list : myData.listOfJs) {
        text += labels.listName + list.name;
        appendSeries(text, labels.days, list.days, &NumberOrText::text);
    }
    return text;
}

}  // namespace varuno
