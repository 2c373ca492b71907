/*
 * Reads JSON by moving one cursor, next_, towards end_, and throws NotJson when a token is
 * malformed. peek skips blanks, and take and expect rest on it, whereas readString, readNumber and
 * readLiteral start exactly at next_, so a peek has to come before them. A value is either passed
 * over by skipValue, which keeps its own stack, or rewritten by copyValue, which recurses through
 * copyArray and copyObject and turns to skipValue once its depth is used up. readNumber only
 * checks and delimits a number; jsonTokenWhole and jsonTokenValue convert its spelling.
 */
#include "store/json/JsonScanner.h"

#include <locale.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/json/JsonText.h"

namespace varuno {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr bool isBlank(char byte) {
    return byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t';
}

constexpr bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

int hexValue(char digit) {
    if (isDigit(digit)) return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    throw NotJson{};
}

// The lead byte tells the length and each later byte carries six bits: 0x20AC becomes E2 82 AC.
// Surrogates are not checked here; readString refuses or joins them first.
void appendUtf8(std::string& text, unsigned codePoint) {
    const auto byte = [](unsigned bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += {byte(0xC0 | (codePoint >> 6)), byte(0x80 | (codePoint & 0x3F))};
    } else if (codePoint < 0x10000) {
        text += {byte(0xE0 | (codePoint >> 12)), byte(0x80 | ((codePoint >> 6) & 0x3F)),
                 byte(0x80 | (codePoint & 0x3F))};
    } else {
        text += {byte(0xF0 | (codePoint >> 18)), byte(0x80 | ((codePoint >> 12) & 0x3F)),
                 byte(0x80 | ((codePoint >> 6) & 0x3F)), byte(0x80 | (codePoint & 0x3F))};
    }
}

// from_chars leaves the value alone when it is out of range, so the C library says which way.
double outOfRange(std::string_view spelling) {
    // Made once and then reused. The fixed "C" locale keeps '.' as the decimal point, whatever
    // locale the process has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // The spelling is a view into the document with no terminator, which strtod_l needs.
    const std::string terminated(spelling);
    return strtod_l(terminated.c_str(), nullptr, cLocale);
}

// Bytes from 0x80 up are copied unchanged, which relies on readString having checked that they are
// UTF-8.
void appendEscaped(std::string& json, std::string_view text) {
    json += '"';
    for (const char character : text) {
        switch (character) {
            case '"': json += R"(\")"; break;
            case '\\': json += R"(\\)"; break;
            case '\b': json += R"(\b)"; break;
            case '\f': json += R"(\f)"; break;
            case '\n': json += R"(\n)"; break;
            case '\r': json += R"(\r)"; break;
            case '\t': json += R"(\t)"; break;
            default:
                if (static_cast<unsigned char>(character) < 0x20) {
                    constexpr std::string_view hex = "0123456789abcdef";
                    const auto byte = static_cast<unsigned char>(character);
                    json += {'\\', 'u', '0', '0', hex[byte / 16], hex[byte % 16]};
                } else {
                    json += character;
                }
        }
    }
    json += '"';
}

// Fractions in unknown members have always been printed by the JSON library, whose digits are not always
// the fewest: 1e23 comes out as 9.999999999999999e+22. Only it gives back the same bytes.
void appendFraction(std::string& json, double value) {
    json += nlohmann::json(value).dump();
}

}  // namespace

// Only pointers are kept, so the bytes must outlive the scanner and any view that it gives out.
JsonScanner::JsonScanner(std::string_view bytes) : next_(bytes.data()), end_(bytes.data() + bytes.size()) {
    if (bytes.starts_with(byteOrderMark)) next_ += byteOrderMark.size();
}

void JsonScanner::fail() {
    throw NotJson{};
}

void JsonScanner::skipBlanks() {
    while (next_ != end_ && isBlank(*next_)) ++next_;
}

char JsonScanner::peek() {
    skipBlanks();
    return next_ == end_ ? '\0' : *next_;
}

bool JsonScanner::take(char expected) {
    // peek gives '\0' at the end as well as for a real zero byte, so the end is tested separately;
    // otherwise take('\0') could step past it.
    if (peek() != expected || next_ == end_) return false;
    ++next_;
    return true;
}

void JsonScanner::expect(char expected) {
    if (!take(expected)) fail();
}

void JsonScanner::expectEnd() {
    // A crash can leave a file padded with zeros, and they have always been taken for its end.
    if (peek() != '\0') fail();
}

// The cursor must be on the opening quote. A string with a byte from 0x80 up also goes through
// `decoded`, since its UTF-8 has to be checked. A view into `decoded` lasts only until that buffer
// is next changed.
std::string_view JsonScanner::readString(std::string& decoded) {
    ++next_;  // the opening quote
    const char* const start = next_;
    next_ += plainLength({next_, static_cast<std::size_t>(end_ - next_)});
    // The length is taken before the increment, so the view leaves out the closing quote while the
    // cursor ends up behind it.
    if (next_ != end_ && *next_ == '"') return {start, static_cast<std::size_t>(next_++ - start)};

    // The plain start of the string is kept, and the loop goes on from the first byte that needs a
    // closer look.
    decoded.assign(start, next_);
    while (true) {
        if (next_ == end_) fail();
        const auto byte = static_cast<unsigned char>(*next_);
        if (byte == '"') break;
        if (byte < 0x20) fail();
        if (byte >= 0x80) {
            const std::size_t length = multibyteLength({next_, static_cast<std::size_t>(end_ - next_)});
            if (length == 0) fail();
            decoded.append(next_, length);
            next_ += length;
            continue;
        }
        ++next_;
        if (byte != '\\') {
            decoded += static_cast<char>(byte);
            continue;
        }
        if (next_ == end_) fail();
        switch (*next_++) {
            case '"': decoded += '"'; break;
            case '\\': decoded += '\\'; break;
            case '/': decoded += '/'; break;
            case 'b': decoded += '\b'; break;
            case 'f': decoded += '\f'; break;
            case 'n': decoded += '\n'; break;
            case 'r': decoded += '\r'; break;
            case 't': decoded += '\t'; break;
            case 'u': {
                const auto readHex = [&] {
                    // Checked before any digit is read, so a string cut off inside an escape
                    // cannot take the cursor past the end.
                    if (end_ - next_ < 4) fail();
                    unsigned value = 0;
                    for (int i = 0; i < 4; ++i)
                        value = value * 16 + static_cast<unsigned>(hexValue(*next_++));
                    return value;
                };
                unsigned codePoint = readHex();
                // A low surrogate may only follow a high one, so on its own it is refused.
                if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) fail();
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                    if (end_ - next_ < 2 || next_[0] != '\\' || next_[1] != 'u') fail();
                    next_ += 2;
                    const unsigned low = readHex();
                    if (low < 0xDC00 || low > 0xDFFF) fail();
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(decoded, codePoint);
                break;
            }
            default: fail();
        }
    }
    ++next_;
    return decoded;
}

JsonNumberToken JsonScanner::readNumber() {
    const char* const start = next_;
    const auto digits = [&] {
        const char* const first = next_;
        while (next_ != end_ && isDigit(*next_)) ++next_;
        if (next_ == first) fail();
    };
    if (next_ != end_ && *next_ == '-') ++next_;
    if (next_ != end_ && *next_ == '0') {
        // Nothing more is taken after a leading zero. In "012" the token is "0", and the "12" is
        // left for the caller to trip over.
        ++next_;
    } else {
        digits();
    }
    bool isInteger = true;
    if (next_ != end_ && *next_ == '.') {
        ++next_;
        digits();
        isInteger = false;
    }
    if (next_ != end_ && (*next_ == 'e' || *next_ == 'E')) {
        ++next_;
        if (next_ != end_ && (*next_ == '+' || *next_ == '-')) ++next_;
        digits();
        isInteger = false;
    }
    const JsonNumberToken token{{start, static_cast<std::size_t>(next_ - start)}, isInteger};
    // A number too large for a double is refused; an integer of up to 19 digits never is.
    constexpr std::size_t digitsOfAnyInteger = 19;
    // The size counts a minus sign too, which at worst costs a needless check. The largest
    // 19-digit integer, 9999999999999999999, still fits in 64 unsigned bits.
    const bool mayBeTooLarge = !isInteger || token.spelling.size() > digitsOfAnyInteger;
    // 1e400 becomes infinite and is refused, while 1e-400 is merely tiny and is accepted.
    if (mayBeTooLarge && std::isinf(jsonTokenValue(token))) fail();
    return token;
}

// The caller must have seen 't', 'f' or 'n'. Only the literal itself is matched; what follows it
// is left for the next read.
char JsonScanner::readLiteral() {
    const char first = *next_;
    const std::string_view literal = first == 't' ? "true" : first == 'f' ? "false" : "null";
    if (!std::string_view(next_, static_cast<std::size_t>(end_ - next_)).starts_with(literal)) fail();
    next_ += literal.size();
    return first;
}

void JsonScanner::skipValue() {
    // A stack of its own, so that no nesting can exhaust the thread's.
    std::vector<char> closers;
    std::string decoded;
    do {
        const char first = peek();
        if (first == '[' || first == '{') {
            ++next_;
            closers.push_back(first == '[' ? ']' : '}');
            if (take(closers.back())) {
                closers.pop_back();
            } else if (first == '{') {
                if (peek() != '"') fail();
                readString(decoded);
                expect(':');
                // This goes to the loop's condition, which holds because a closer was just pushed,
                // so the next round reads the first member's value.
                continue;
            } else {
                continue;
            }
        } else if (first == '"') {
            readString(decoded);
        } else if (first == '-' || isDigit(first)) {
            readNumber();
        } else if (first == 't' || first == 'f' || first == 'n') {
            readLiteral();
        } else {
            fail();
        }
        // After a value: the next member or element, or the ends of the containers that it closes.
        while (!closers.empty()) {
            if (take(',')) {
                if (closers.back() == '}') {
                    if (peek() != '"') fail();
                    readString(decoded);
                    expect(':');
                }
                // A comma leaves closers non-empty, so the outer loop reads another value. In
                // "[1,]" that value would start with ']', which fails.
                break;
            }
            expect(closers.back());
            closers.pop_back();
        }
    } while (!closers.empty());
}

// Scalars use no depth: with a depth of 1, [1] fits and [[1]] does not. After false, `json` holds
// incomplete text, such as "[]" for [[1]], and is not to be used as the value.
bool JsonScanner::copyValue(std::string& json, int depth) {
    bool fits = true;
    const char first = peek();
    if (first == '[') {
        copyArray(json, depth, fits);
    } else if (first == '{') {
        copyObject(json, depth, fits);
    } else if (first == '"') {
        std::string decoded;
        appendEscaped(json, readString(decoded));
    } else if (first == '-' || isDigit(first)) {
        copyNumber(json);
    } else if (first == 't' || first == 'f' || first == 'n') {
        const char* const start = next_;
        readLiteral();
        json.append(start, next_);
    } else {
        fail();
    }
    return fits;
}

void JsonScanner::copyArray(std::string& json, int depth, bool& fits) {
    if (depth <= 0) {
        skipValue();
        fits = false;
        return;
    }
    json += '[';
    forEachElement(*this, [&] {
        // No element's text ends in '[', since even a string ends in its quote, so a last byte of
        // '[' means that nothing has been added yet.
        if (json.back() != '[') json += ',';
        // copyValue stands first so that it runs even after fits has turned false; the cursor must
        // still pass every element.
        fits = copyValue(json, depth - 1) && fits;
    });
    json += ']';
}

void JsonScanner::copyObject(std::string& json, int depth, bool& fits) {
    if (depth <= 0) {
        skipValue();
        fits = false;
        return;
    }
    struct Member {
        std::string name;
        std::string json;
        bool fits = true;
    };
    std::vector<Member> members;
    forEachMember(*this, [&](std::string_view name) {
        // The name is copied because its view may point into a buffer that forEachMember reuses
        // for the next name.
        Member& member = members.emplace_back(std::string(name));
        member.fits = copyValue(member.json, depth - 1);
    });
    // Stability keeps equal names in document order, so the last one given ends its run:
    // {"b":1,"a":2,"b":3} is written as {"a":2,"b":3}.
    std::ranges::stable_sort(members, {}, &Member::name);
    json += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Of a name given twice, the last value counts, and only its depth.
        if (i + 1 < members.size() && members[i + 1].name == members[i].name) continue;
        fits = members[i].fits && fits;
        if (json.back() != '{') json += ',';
        appendEscaped(json, members[i].name);
        json += ':';
        json += members[i].json;
    }
    json += '}';
}

// An integer within 64 bits is printed as one, so "-0" becomes 0. A larger one goes the way of
// fractions, through a double.
void JsonScanner::copyNumber(std::string& json) {
    const JsonNumberToken token = readNumber();
    if (const auto whole = jsonTokenWhole(token)) {
        json += std::visit([](auto value) { return std::to_string(value); }, *whole);
    } else {
        appendFraction(json, jsonTokenValue(token));
    }
}

std::optional<std::variant<std::uint64_t, std::int64_t>> jsonTokenWhole(JsonNumberToken token) {
    if (!token.isInteger) return std::nullopt;
    const char* const begin = token.spelling.data();
    const char* const end = begin + token.spelling.size();
    // The sign picks the type, as from_chars takes no minus for an unsigned value. front() needs a
    // non-empty spelling, which readNumber ensures.
    if (token.spelling.front() == '-') {
        std::int64_t value = 0;
        const auto parsed = std::from_chars(begin, end, value);
        if (parsed.ec == std::errc{}) return value;
    } else {
        std::uint64_t value = 0;
        const auto parsed = std::from_chars(begin, end, value);
        if (parsed.ec == std::errc{}) return value;
    }
    return std::nullopt;
}

double jsonTokenValue(JsonNumberToken token) {
    if (const auto whole = jsonTokenWhole(token)) {
        return std::visit([](auto value) { return static_cast<double>(value); }, *whole);
    }
    double value = 0;
    const char* const begin = token.spelling.data();
    const auto parsed = std::from_chars(begin, begin + token.spelling.size(), value);
    // from_chars reports the same error for too large and too small, and outOfRange tells them
    // apart: infinity for the one, zero or a tiny value for the other.
    return parsed.ec == std::errc::result_out_of_range ? outOfRange(token.spelling) : value;
}

}  // namespace varuno
