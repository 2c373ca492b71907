#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include <locale.h>

#include "store/Calendar.h"
#include "store/json/Json.h"
#include "store/json/JsonScanner.h"
#include "store/json/JsonText.h"
#include "store/json/RecordMembers.h"

namespace varuno {
namespace {

// Printing an unknown member recurses, so its depth is bounded: within its record, 200 levels at most.
constexpr int deepestUnknownMember = 199;
constexpr std::size_t mostMembers = 64;

// Thrown by a read() when the value that comes next is not of its type, possibly after reading part of it.
// The member that holds it then starts again from the value's beginning.
struct WrongShape {};

template <typename Value>
constexpr bool mayBeAbsent = requires(Value value) {
    value.isAbsent();
}
|| requires(Value value) {
    value.has_value();
};

template <typename Value>
void read(JsonScanner& scanner, std::optional<Value>& value);
template <typename Element>
void read(JsonScanner& scanner, std::vector<Element>& elements);
template <HasMembers Record>
void read(JsonScanner& scanner, Record& record);
void read(JsonScanner& scanner, std::vector<TopicRecord>& topics);

bool isNumberAhead(char first) {
    return first == '-' || (first >= '0' && first <= '9');
}

void read(JsonScanner& scanner, std::string& text) {
    if (scanner.peek() != '"') throw WrongShape{};
    const std::string_view read = scanner.readString(text);
    if (read.data() != text.data()) text.assign(read);
}

std::optional<double> numberIn(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

void read(JsonScanner& scanner, double& number) {
    const char first = scanner.peek();
    if (isNumberAhead(first)) {
        number = jsonTokenValue(scanner.readNumber());
        return;
    }
    std::string text;
    read(scanner, text);
    const auto parsed = numberIn(text);
    if (!parsed) throw WrongShape{};
    number = *parsed;
}

std::optional<SerialNumber> wholeNumber(double value) {
    if (value != std::floor(value) || std::abs(value) > largestSerialNumber) return std::nullopt;
    return static_cast<SerialNumber>(value);
}

// Integers are taken as they are spelt: through a double, two identifiers could round into one.
std::optional<SerialNumber> wholeNumberIn(JsonScanner& scanner) {
    if (isNumberAhead(scanner.peek())) {
        const JsonNumberToken token = scanner.readNumber();
        if (const auto whole = jsonTokenWhole(token)) {
            if (const auto* positive = std::get_if<std::uint64_t>(&*whole)) {
                if (*positive > static_cast<std::uint64_t>(largestSerialNumber)) return std::nullopt;
                return static_cast<SerialNumber>(*positive);
            }
            return std::get<std::int64_t>(*whole);
        }
        return wholeNumber(jsonTokenValue(token));
    }
    std::string text;
    read(scanner, text);
    SerialNumber value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (parsed.ec == std::errc{} && parsed.ptr == end) return value;
    const auto number = numberIn(text);
    return number ? wholeNumber(*number) : std::nullopt;
}

void read(JsonScanner& scanner, SerialNumber& number) {
    const auto value = wholeNumberIn(scanner);
    if (!value || *value > largestSerialNumber || *value < -largestSerialNumber) throw WrongShape{};
    number = *value;
}

void read(JsonScanner& scanner, std::size_t& position) {
    SerialNumber number = 0;
    read(scanner, number);
    if (number < 1) throw WrongShape{};
    position = static_cast<std::size_t>(number - 1);
}

void read(JsonScanner& scanner, Flag& flag) {
    std::string text;
    read(scanner, text);
    if (text != "true" && text != "false") throw WrongShape{};
    flag = text == "true";
}

void read(JsonScanner& scanner, NumberOrText& value) {
    const char first = scanner.peek();
    if (isNumberAhead(first)) {
        value = NumberOrText::printedNumber(jsonNumber(jsonTokenValue(scanner.readNumber())));
        return;
    }
    std::string text;
    read(scanner, text);
    value = std::move(text);
}

void read(JsonScanner& scanner, StartPage& page) {
    std::string text;
    read(scanner, text);
    page = text == nameOf(StartPage::WorkOfTheDay) ? StartPage::WorkOfTheDay : StartPage::Planning;
}

void read(JsonScanner& scanner, ColourFractions& colour) {
    if (scanner.peek() != '[') throw WrongShape{};
    const std::array parts{&colour.red, &colour.green, &colour.blue};
    std::size_t count = 0;
    forEachElement(scanner, [&] {
        if (count == parts.size()) throw WrongShape{};
        read(scanner, *parts[count++]);
    });
    if (count != parts.size()) throw WrongShape{};
}

// The lists were built by the text, so it holds over the numbers.
void read(JsonScanner& scanner, StoredDayRecord& date2) {
    SpeltStoredDay spelt;
    read(scanner, spelt);
    const bool namesADay = spelt.date || std::ranges::any_of(spelt.unknown, [](const UnknownMember& member) {
                               return member.name == "date";
                           });
    date2.unknown = std::move(spelt.unknown);
    date2.date = parseDateString(spelt.date.value_or(""));
    if (!date2.date) date2.date = realDate(spelt.day, spelt.month, spelt.year);
    if (!date2.date && namesADay) throw WrongShape{};
}

template <typename Value>
void read(JsonScanner& scanner, std::optional<Value>& value) {
    read(scanner, value.emplace());
}

// An empty object counts as an empty array, and the other way round for records.
bool takeEmpty(JsonScanner& scanner, char open, char close) {
    if (scanner.peek() != open) return false;
    scanner.expect(open);
    if (!scanner.take(close)) throw WrongShape{};
    return true;
}

template <typename Element>
void read(JsonScanner& scanner, std::vector<Element>& elements) {
    if (takeEmpty(scanner, '{', '}')) return;
    if (scanner.peek() != '[') throw WrongShape{};
    forEachElement(scanner, [&] { read(scanner, elements.emplace_back()); });
    // What the growth left spare would take a tenth of the memory of a large store.
    elements.shrink_to_fit();
}

// A file of many lessons is read in parts at once, each part a run of topics. A part but the first starts
// where a topic seems to start; it is taken only when the part before it ends there, between two topics, so
// the topics read are those of a reading from the first one, and on any doubt the array is read again whole.
struct TopicsPart {
    const char* start;
    std::vector<TopicRecord> topics{};
    // Where it stopped: at the start of a later part, or after the end of the array.
    const char* end = nullptr;
    bool closesArray = false;
    bool failed = false;
};

// Beneath this, a part would not pay for its thread.
constexpr std::size_t smallestTopicsPart = std::size_t{1} << 17;
constexpr std::size_t mostTopicsParts = 8;

// How the app writes the start of every topic but the first: after a comma, an object whose first member is
// its name, a plain text, and whose second is its lessons. What only looks the same is found out by the join.
// Looks no further than `until`, so that the bytes are searched once at most, whatever they hold.
const char* topicStartWithin(std::string_view bytes, std::size_t from, std::size_t until) {
    constexpr std::string_view opening = R"(,{"name":")";
    constexpr std::string_view afterName = R"(","lessons":[)";
    const std::string_view searched = bytes.substr(0, until + opening.size());
    for (auto at = searched.find(opening, from); at != std::string_view::npos;
         at = searched.find(opening, at + 1)) {
        const std::size_t name = at + opening.size();
        const std::size_t nameEnd = bytes.find_first_of("\\\"", name);
        if (nameEnd != std::string_view::npos && bytes.substr(nameEnd).starts_with(afterName))
            return bytes.data() + at + 1;
    }
    return nullptr;
}

// The parts of the topics that start the bytes, none smaller than is worth a thread.
std::vector<TopicsPart> topicsParts(std::string_view bytes) {
    const std::size_t count =
        std::min<std::size_t>({mostTopicsParts, std::max(1u, std::thread::hardware_concurrency()),
                               bytes.size() / smallestTopicsPart});
    std::vector<TopicsPart> parts{{bytes.data()}};
    for (std::size_t part = 1; part < count; ++part) {
        const std::size_t from = std::max(bytes.size() * part / count,
                                          static_cast<std::size_t>(parts.back().start - bytes.data()) + 1);
        const std::size_t until = bytes.size() * (part + 1) / count;
        if (from >= until) continue;
        if (const char* const start = topicStartWithin(bytes, from, until)) parts.push_back({start});
    }
    return parts;
}

// Reads topics from the part's start until the array ends or a later part starts.
void readTopicsPart(TopicsPart& part, std::span<const TopicsPart> later, const char* end) {
    try {
        JsonScanner scanner({part.start, static_cast<std::size_t>(end - part.start)});
        while (true) {
            read(scanner, part.topics.emplace_back());
            if (!scanner.take(',')) {
                scanner.expect(']');
                part.closesArray = true;
                break;
            }
            scanner.peek();
            const auto startsThere = [&](const TopicsPart& next) { return next.start == scanner.position(); };
            if (std::ranges::any_of(later, startsThere)) break;
        }
        part.end = scanner.position();
    } catch (...) {
        part.failed = true;
    }
}

// Follows the parts from the first, each to the part that starts where it ends. False when a part on that
// way could not be read, or none closes the array.
bool joinTopicsParts(std::vector<TopicsPart>& parts, std::vector<TopicRecord>& topics, const char*& end) {
    std::vector<TopicsPart*> chain;
    std::size_t count = 0;
    for (TopicsPart* part = &parts.front();;) {
        if (part->failed) return false;
        chain.push_back(part);
        count += part->topics.size();
        if (part->closesArray) break;
        const auto next = std::ranges::find(parts, part->end, &TopicsPart::start);
        if (next == parts.end()) return false;
        part = &*next;
    }
    topics.reserve(count);
    for (TopicsPart* part : chain) std::ranges::move(part->topics, std::back_inserter(topics));
    end = chain.back()->end;
    return true;
}

// Gives whether the topics were read; when not, the scanner is where it was.
bool readTopicsInParts(JsonScanner& scanner, std::vector<TopicRecord>& topics) {
    // A scanner passes over a byte order mark at its start, which only the file's own start may bear.
    if (scanner.rest().starts_with("\xEF\xBB\xBF")) return false;
    std::vector<TopicsPart> parts = topicsParts(scanner.rest());
    if (parts.size() < 2) return false;
    const char* const end = scanner.rest().data() + scanner.rest().size();
    // The numbers are read in the locale of this thread, as in the rest of the file.
    const locale_t locale = uselocale(locale_t{});
    {
        std::vector<std::jthread> threads;
        for (std::size_t part = 1; part < parts.size(); ++part) {
            const auto readPart = [&, part] {
                readTopicsPart(parts[part], std::span(parts).subspan(part + 1), end);
            };
            try {
                threads.emplace_back([=] {
                    uselocale(locale);
                    readPart();
                });
            } catch (const std::system_error&) {
                readPart();
            }
        }
        readTopicsPart(parts.front(), std::span(parts).subspan(1), end);
    }
    const char* after = nullptr;
    if (!joinTopicsParts(parts, topics, after)) return false;
    scanner.rewind(after);
    return true;
}

void read(JsonScanner& scanner, std::vector<TopicRecord>& topics) {
    if (takeEmpty(scanner, '{', '}')) return;
    if (scanner.peek() != '[') throw WrongShape{};
    const char* const start = scanner.position();
    scanner.expect('[');
    if (!scanner.take(']') && scanner.peek() && readTopicsInParts(scanner, topics)) return;
    topics.clear();
    scanner.rewind(start);
    forEachElement(scanner, [&] { read(scanner, topics.emplace_back()); });
    topics.shrink_to_fit();
}

// The names of a record's members in the order of listMembers(), which is also that of the files.
struct MemberNames {
    std::vector<std::string_view> names;
    std::vector<bool> isRequired;

    void member(std::string_view name, const auto&) {
        names.push_back(name);
        isRequired.push_back(false);
    }
    void required(std::string_view name, const auto&) {
        names.push_back(name);
        isRequired.push_back(true);
    }

    // Looks from where the last member was found, since members come in their order.
    std::optional<std::size_t> find(std::string_view name, std::size_t from) const {
        for (std::size_t tried = 0; tried < names.size(); ++tried) {
            const std::size_t index = (from + tried) % names.size();
            if (names[index] == name) return index;
        }
        return std::nullopt;
    }
};

template <typename Record>
const MemberNames& membersOf() {
    static const MemberNames names = [] {
        MemberNames listed;
        Record record;
        listMembers(listed, record);
        if (listed.names.size() > mostMembers) throw std::logic_error("a record with too many members");
        return listed;
    }();
    return names;
}

enum class Seen : unsigned char { No, Read, KeptAsUnknown, Broken };

void keepUnknown(JsonScanner& scanner, UnknownMembers& unknown, std::string_view name) {
    // No value prints as nothing, so an empty one marks a member that nests too deeply, unless a later
    // member of the same name replaces it.
    std::string json;
    if (!scanner.copyValue(json, deepestUnknownMember)) json.clear();
    // A name given twice is settled once the record is read, so that many members cost no more than few.
    unknown.push_back({std::string(name), std::move(json)});
}

// Sorts them by name and, of a name given twice, keeps the last value.
void settleUnknown(UnknownMembers& unknown) {
    if (unknown.size() < 2) return;
    std::ranges::stable_sort(unknown, {}, &UnknownMember::name);
    std::size_t kept = 0;
    for (std::size_t at = 0; at < unknown.size(); ++at) {
        const bool isReplaced = at + 1 < unknown.size() && unknown[at + 1].name == unknown[at].name;
        if (isReplaced) continue;
        if (kept != at) unknown[kept] = std::move(unknown[at]);
        ++kept;
    }
    unknown.resize(kept);
}

// Reads the value that comes next into the record's member of that index.
struct MemberAt {
    JsonScanner& scanner;
    UnknownMembers& unknown;
    std::size_t index;
    Seen& seen;
    std::size_t at = 0;

    void required(std::string_view name, auto& value) { member(name, value); }

    template <typename Value>
    void member(std::string_view name, Value& value) {
        if (at++ != index) return;
        if (seen == Seen::KeptAsUnknown)
            std::erase_if(unknown, [&](const auto& kept) { return kept.name == name; });
        if (seen != Seen::No) value = Value{};

        const char* const start = scanner.position();
        try {
            read(scanner, value);
            seen = Seen::Read;
            return;
        } catch (const WrongShape&) {
            value = Value{};
            scanner.rewind(start);
        }
        if constexpr (mayBeAbsent<Value>) {
            keepUnknown(scanner, unknown, name);
            seen = Seen::KeptAsUnknown;
        } else {
            scanner.skipValue();
            seen = Seen::Broken;
        }
    }
};

template <HasMembers Record>
void read(JsonScanner& scanner, Record& record) {
    const MemberNames& members = membersOf<std::remove_const_t<Record>>();
    std::array<Seen, mostMembers> seen{};
    if (!takeEmpty(scanner, '[', ']')) {
        if (scanner.peek() != '{') throw WrongShape{};
        std::size_t next = 0;
        forEachMember(scanner, [&](std::string_view name) {
            const auto index = members.find(name, next);
            if (!index) {
                keepUnknown(scanner, record.unknown, name);
                return;
            }
            next = *index + 1;
            MemberAt reader{scanner, record.unknown, *index, seen[*index]};
            listMembers(reader, record);
        });
    }
    for (std::size_t index = 0; index < members.names.size(); ++index) {
        if (seen[index] == Seen::Broken || (members.isRequired[index] && seen[index] == Seen::No))
            throw WrongShape{};
    }
    settleUnknown(record.unknown);
    if (std::ranges::any_of(record.unknown, [](const UnknownMember& member) { return member.json.empty(); }))
        throw WrongShape{};
}

}  // namespace

bool fromJson(MyData& myData, File file, std::string_view bytes) {
    try {
        JsonScanner scanner(bytes);
        return visitFile(myData, file, [&]<typename Record>(Record& record) {
            Record loaded;
            try {
                read(scanner, loaded);
            } catch (const WrongShape&) {
                return false;
            }
            scanner.expectEnd();
            if constexpr (requires { loaded.empty(); }) {
                if (loaded.empty()) return false;
            }
            record = std::move(loaded);
            return true;
        });
    } catch (const NotJson&) {
        return false;
    }
}

bool isJsonTable(std::string_view bytes) {
    try {
        JsonScanner scanner(bytes);
        const char first = scanner.peek();
        if (first != '[' && first != '{') return false;
        scanner.skipValue();
        scanner.expectEnd();
        return true;
    } catch (const NotJson&) {
        return false;
    }
}

}  // namespace varuno
