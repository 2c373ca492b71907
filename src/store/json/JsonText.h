// Numbers and texts printed as JSON that is sure to be read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace varuno {

// The fewest digits that give the same value; 0 for what is not finite.
std::string jsonNumber(double value);
void appendJsonNumber(std::string& json, double value);

// The number of bytes that open the text and may stand in a JSON string as they are: neither a quote, a
// backslash, a control character nor a byte of a character of several bytes.
std::size_t plainLength(std::string_view text);

// The length of the character of several bytes that opens the text; 0 when it is not well formed UTF-8.
std::size_t multibyteLength(std::string_view text);

// Quotes and escapes the text. A byte that is not UTF-8 becomes the replacement character.
void appendJsonString(std::string& json, std::string_view text);

}  // namespace varuno
