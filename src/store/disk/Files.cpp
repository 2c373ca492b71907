/*
 * Maps each store file to its name on disk.
 */
#include "store/disk/Files.h"

#include <cstddef>

namespace varuno {

// The names follow the enum's order: File::date2 is 5, giving "date2.json".
std::string_view nameOf(File file) {
    static constexpr std::array<std::string_view, everyFile.size()> names{
        "work.json",         "workForToday.json", "workForTomorrow.json",  "listOfJs.json",
        "selectedList.json", "date2.json",        "positionOfButtons.json"};
    return names[static_cast<std::size_t>(file)];
}

}  // namespace varuno
