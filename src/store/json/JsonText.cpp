#include "store/json/JsonText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace varuno {
namespace {

// The bytes that a string cannot hold as they are, or only once they are known to be UTF-8.
constexpr std::array<bool, 256> needsCare = [] {
    std::array<bool, 256> care{};
    for (std::size_t byte = 0; byte < care.size(); ++byte) care[byte] = byte < 0x20 || byte >= 0x80;
    care['"'] = care['\\'] = true;
    return care;
}();

constexpr std::uint64_t eachByte = 0x0101010101010101;
constexpr std::uint64_t highBits = 0x8080808080808080;

// Sets the high bit of the bytes below `bound`, which must be at most 0x80. A byte above the lowest one
// that is set may be set wrongly, which does not matter to finding the lowest.
constexpr std::uint64_t bytesBelow(std::uint64_t word, unsigned bound) {
    return (word - eachByte * bound) & ~word & highBits;
}

constexpr std::uint64_t bytesNeedingCare(std::uint64_t word) {
    return (word & highBits) | bytesBelow(word, 0x20) | bytesBelow(word ^ (eachByte * '"'), 1) |
           bytesBelow(word ^ (eachByte * '\\'), 1);
}

}  // namespace

std::size_t plainLength(std::string_view text) {
    // Eight bytes at a time, since most texts need no care at all.
    std::size_t length = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; length + sizeof(std::uint64_t) <= text.size(); length += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + length, sizeof word);
            if (const std::uint64_t found = bytesNeedingCare(word))
                return length + static_cast<std::size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (length < text.size() && !needsCare[static_cast<unsigned char>(text[length])]) ++length;
    return length;
}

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
