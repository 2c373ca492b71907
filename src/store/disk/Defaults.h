// What the files hold at the first start.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "store/MyData.h"

namespace varuno {

// A new store for a safe area of that size, its font sizes not yet calibrated.
MyData defaultMyData(double generalWidth, double generalHeight);

// A file that older versions expect to find. It is created when absent and otherwise left alone.
struct UnusedFile {
    std::string_view name;
    std::string defaultJson;
};

std::span<const UnusedFile> unusedFiles();

}  // namespace varuno
