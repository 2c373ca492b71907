// The files that hold the store, and the sets of them that a change touches.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "store/DayWorkRecord.h"

namespace varuno {

// Named after the members of MyData.
enum class File { work, workForToday, workForTomorrow, listOfJs, selectedList, date2, positionOfButtons };

inline constexpr std::array everyFile{
    File::work,         File::workForToday, File::workForTomorrow,  File::listOfJs,
    File::selectedList, File::date2,        File::positionOfButtons};

// "work.json" and so on.
std::string_view nameOf(File file);

constexpr File fileOf(Day day) {
    return day == Day::Today ? File::workForToday : File::workForTomorrow;
}

class Files {
public:
    constexpr Files() = default;
    constexpr Files(File file) : bits_(1U << static_cast<unsigned>(file)) {}
    constexpr Files(std::initializer_list<File> files) {
        for (const File file : files) *this |= file;
    }

    constexpr bool overlaps(Files other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool contains(File file) const { return overlaps(file); }

    constexpr Files& operator|=(Files other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr Files operator|(Files left, Files right) { return left |= right; }
    bool operator==(const Files&) const = default;

private:
    unsigned bits_ = 0;
};

// A tick, or new colours.
inline constexpr Files dayListFiles{File::workForToday, File::workForTomorrow};
// Any change of a lesson or a topic.
inline constexpr Files lessonFiles = dayListFiles | File::work;
// A change of the Js of a list.
inline constexpr Files jEditFiles = lessonFiles | File::listOfJs;
inline constexpr Files listRenameFiles{File::listOfJs, File::work, File::selectedList};
inline constexpr Files rolloverFiles = dayListFiles | File::date2;
inline constexpr Files allFiles =
    jEditFiles | Files{File::selectedList, File::date2, File::positionOfButtons};

}  // namespace varuno
