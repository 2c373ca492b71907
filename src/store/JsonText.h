// Numbers and texts printed as JSON that is sure to be read back.
#pragma once

#include <string>
#include <string_view>

namespace varuno {

// The fewest digits that give the same value; 0 for what is not finite.
std::string jsonNumber(double value);

// Quotes and escapes the text. A byte that is not UTF-8 becomes the replacement character.
void appendJsonString(std::string& json, std::string_view text);

}  // namespace varuno
