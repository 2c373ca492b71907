/*
 * Creates, renames and deletes lists, to which the lessons refer by name. Names are therefore kept
 * unique, a rename rewrites the name in the lessons that hold it, and a list in use is not
 * deleted. listNumberOf() turns the name back into a position.
 */
#include "store/ListEdits.h"

#include <utility>

namespace varuno {

// The Js must already be increasing, as appendJ() and modifyJ() keep them; only the name is
// checked here.
NameOutcome createList(MyData& myData, std::string_view typedName, std::vector<NumberOrText> days) {
    std::string name = trimmedName(typedName);
    if (name.empty()) return NameOutcome::Empty;
    if (findNamed(myData.listOfJs, name)) return NameOutcome::NameTaken;
    myData.listOfJs.push_back({.name = std::move(name), .days = std::move(days)});
    return NameOutcome::Accepted;
}

NameOutcome renameList(MyData& myData, std::size_t listNumber, std::string_view typedName) {
    ListOfJsRecord& list = myData.listOfJs.at(listNumber);
    const std::string name = trimmedName(typedName);
    if (name.empty()) return NameOutcome::Empty;
    // Comes before findNamed(), which would find this very list.
    if (name == list.name) return NameOutcome::Unchanged;
    if (findNamed(myData.listOfJs, name)) return NameOutcome::NameTaken;

    // The old name is the key of these comparisons, so list.name changes last. A lesson without a
    // list name matches nothing.
    forEachLesson(myData.work, [&](const TopicRecord&, LessonRecord& lesson) {
        if (lesson.listName == list.name) lesson.listName = name;
    });
    if (myData.selectedList.name == list.name) myData.selectedList.name = name;
    list.name = name;
    return NameOutcome::Accepted;
}

bool canDeleteAList(const MyData& myData) {
    return myData.listOfJs.size() > 1;
}

std::vector<std::string> lessonsUsingList(const MyData& myData, std::size_t listNumber) {
    const std::string& listName = myData.listOfJs.at(listNumber).name;
    std::vector<std::string> names;
    forEachLesson(myData.work, [&](const TopicRecord&, const LessonRecord& lesson) {
        if (lesson.listName == listName) names.push_back(lesson.name);
    });
    return names;
}

bool deleteList(MyData& myData, std::size_t listNumber) {
    // With several lists, lessonsUsingList() throws for a number out of range, ahead of the
    // unchecked erase.
    if (!canDeleteAList(myData) || !lessonsUsingList(myData, listNumber).empty()) return false;
    myData.listOfJs.erase(myData.listOfJs.begin() + static_cast<std::ptrdiff_t>(listNumber));
    return true;
}

std::optional<std::size_t> listNumberOf(const MyData& myData, const LessonRecord& lesson) {
    const ListOfJsRecord* list = lesson.listName ? findNamed(myData.listOfJs, *lesson.listName) : nullptr;
    if (!list) return std::nullopt;
    // findNamed() points into the vector, so the third list gives 2.
    return static_cast<std::size_t>(list - myData.listOfJs.data());
}

}  // namespace varuno
