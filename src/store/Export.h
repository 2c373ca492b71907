// All topics, lessons and lists as a text for the user to keep; Storage::saveExport writes it.
#pragma once

#include <string>
#include <string_view>

#include "store/MyData.h"

namespace varuno {

inline constexpr std::string_view exportFileName = "All information.txt";

// False without a topic, and until the first run is over.
bool hasSomethingToExport(const MyData& myData);

// In the user's language.
std::string exportText(const MyData& myData);

}  // namespace varuno
