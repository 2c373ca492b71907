// The three pages of the home pager, from left to right.
#pragma once

namespace varuno::shell {

enum class HomePage { WorkOfTheDay, Planning, NewLesson };

inline constexpr int numberOfHomePages = 3;

constexpr int indexOf(HomePage page) {
    return static_cast<int>(page);
}

}  // namespace varuno::shell
