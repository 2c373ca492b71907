// Walks the bytes of one JSON document token by token, building nothing that it is not asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace varuno {

// Thrown when the bytes are not JSON. A document that is not JSON is refused whole, so no caller
// needs to go on.
struct NotJson {};

// A number as it is spelt. An integer has neither fraction nor exponent.
struct JsonNumberToken {
    std::string_view spelling;
    bool isInteger = false;
};

// The token's value when it is an integer that 64 bits hold.
std::optional<std::variant<std::uint64_t, std::int64_t>> jsonTokenWhole(JsonNumberToken token);
// The nearest double; an integer is converted from its whole value, so "-0" gives 0.
double jsonTokenValue(JsonNumberToken token);

class JsonScanner {
public:
    // A byte order mark before the document is passed over.
    explicit JsonScanner(std::string_view bytes);

    // The first byte of the next token, after the blanks; 0 at the end of the bytes.
    char peek();
    // Takes the byte when it comes next.
    bool take(char expected);
    void expect(char expected);
    // Nothing but blanks is left.
    void expectEnd();

    // Where the next value starts, to read it again in another way.
    const char* position() const { return next_; }
    // What is left of the bytes, from the next value on.
    std::string_view rest() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
    void rewind(const char* position) { next_ = position; }

    // The text of the string that comes next. The view is into the bytes when the string has no escape,
    // else into `decoded`.
    std::string_view readString(std::string& decoded);
    JsonNumberToken readNumber();
    // true, false or null; gives its first byte.
    char readLiteral();

    // Passes over the next value, however deeply it nests.
    void skipValue();

    // Appends the next value as the store prints an unknown member: without blanks, the members of an
    // object sorted by name and only the last of a repeated name, strings and numbers in one spelling.
    // False, with the value passed over, when it nests deeper than `depth` arrays or objects.
    bool copyValue(std::string& json, int depth);

private:
    void skipBlanks();
    [[noreturn]] static void fail();
    void copyArray(std::string& json, int depth, bool& fits);
    void copyObject(std::string& json, int depth, bool& fits);
    void copyNumber(std::string& json);

    const char* next_;
    const char* end_;
};

// Calls each() at every element of the array that comes next, which each() must read.
void forEachElement(JsonScanner& scanner, auto each) {
    scanner.expect('[');
    if (scanner.take(']')) return;
    do {
        each();
    } while (scanner.take(','));
    scanner.expect(']');
}

// Calls each(name) at every member of the object that comes next; each() must read the value.
void forEachMember(JsonScanner& scanner, auto each) {
    scanner.expect('{');
    if (scanner.take('}')) return;
    std::string decoded;
    do {
        if (scanner.peek() != '"') throw NotJson{};
        const std::string_view name = scanner.readString(decoded);
        scanner.expect(':');
        each(name);
    } while (scanner.take(','));
    scanner.expect('}');
}

}  // namespace varuno
