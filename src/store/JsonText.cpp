#include "store/JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace varuno {
namespace {

// The bytes that a string cannot hold as they are, or only once they are known to be UTF-8.
constexpr std::array<bool, 256> needsCare = [] {
    std::array<bool, 256> care{};
    for (std::size_t byte = 0; byte < care.size(); ++byte) care[byte] = byte < 0x20 || byte >= 0x80;
    care['"'] = care['\\'] = true;
    return care;
}();

// The number of bytes that open the text and need no care.
std::size_t plainLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && !needsCare[static_cast<unsigned char>(text[length])]) ++length;
    return length;
}

}  // namespace

std::size_t multibyteLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0xC0 || lead >= 0xF8) return 0;
    const std::size_t length = 2U + (lead >= 0xE0 ? 1U : 0U) + (lead >= 0xF0 ? 1U : 0U);
    if (text.size() < length) return 0;

    unsigned codePoint = lead & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0U) != 0x80) return 0;
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    constexpr std::array<unsigned, 5> firstOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= firstOfLength[length] && codePoint <= 0x10FFFF && !isSurrogate ? length : 0;
}

namespace {

// Appends the character that opens the text, and gives the number of bytes that it took there.
std::size_t appendWithCare(std::string& json, std::string_view text) {
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte == '"' || byte == '\\') {
        json += {'\\', text[0]};
    } else if (byte < 0x20) {
        constexpr std::string_view hex = "0123456789abcdef";
        json += {'\\', 'u', '0', '0', hex[byte / 16], hex[byte % 16]};
    } else if (const std::size_t length = multibyteLength(text)) {
        json += text.substr(0, length);
        return length;
    } else {
        json += "\\ufffd";
    }
    return 1;
}

}  // namespace

std::string jsonNumber(double value) {
    std::string json;
    appendJsonNumber(json, value);
    return json;
}

void appendJsonNumber(std::string& json, double value) {
    // Left to itself, to_chars would print 100000 as 1e+05.
    const bool fitsInDigits = std::abs(value) >= 1 && std::abs(value) < 1e16;
    const auto format = fitsInDigits ? std::chars_format::fixed : std::chars_format::general;
    std::array<char, 32> digits{};
    const auto printed =
        std::to_chars(digits.begin(), digits.end(), std::isfinite(value) ? value : 0.0, format);
    json.append(digits.data(), printed.ptr);
}

void appendJsonString(std::string& json, std::string_view text) {
    json += '"';
    while (!text.empty()) {
        const std::size_t plain = plainLength(text);
        json += text.substr(0, plain);
        text.remove_prefix(plain);
        if (!text.empty()) text.remove_prefix(appendWithCare(json, text));
    }
    json += '"';
}

}  // namespace varuno
