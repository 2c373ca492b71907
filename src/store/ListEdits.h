// Creating, renaming and deleting lists of Js, so that every lesson keeps its list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/MyData.h"
#include "store/Names.h"

namespace varuno {

// Appends the list under the trimmed name. Save File::listOfJs.
NameOutcome createList(MyData& myData, std::string_view typedName, std::vector<NumberOrText> days);

// Its lessons and selectedList follow. Save listRenameFiles.
NameOutcome renameList(MyData& myData, std::size_t listNumber, std::string_view typedName);

// False while there is only one list.
bool canDeleteAList(const MyData& myData);

// The names of the lessons that use the list, in the order of the store.
std::vector<std::string> lessonsUsingList(const MyData& myData, std::size_t listNumber);

// False, with nothing changed, for the only list and for a list in use. Save File::listOfJs.
bool deleteList(MyData& myData, std::size_t listNumber);

// The position of the lesson's list; nothing when it has none or that list does not exist.
std::optional<std::size_t> listNumberOf(const MyData& myData, const LessonRecord& lesson);

}  // namespace varuno
