/*
 * Prints the record behind one file of MyData into a single growing string. toJson lets visitFile
 * pick the record, and the write overloads call one another down through lists and nested records,
 * while listMembers hands each member back to a Table that appends it. Commas are decided by the
 * last character printed, so text must be appended strictly in the order of the output. Unknown
 * members follow the known ones. take moves the text out, so it comes last.
 */
#include "store/json/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "store/Calendar.h"
#include "store/json/JsonText.h"
#include "store/json/RecordMembers.h"

namespace varuno {
namespace {

constexpr std::size_t roomPerEntry = 256;
// A file seldom grows by more between two saves, so the text is seldom copied as it grows.
constexpr std::size_t roomToGrowIn = 4096;

// Asks the value itself, by whichever of the two questions its type has. A type with neither
// counts as present, so an empty std::string or std::vector is still written.
template <typename Value>
bool isAbsent(const Value& value) {
    if constexpr (requires { value.isAbsent(); }) return value.isAbsent();
    if constexpr (requires { value.has_value(); }) return !value.has_value();
    return false;
}

// Prints straight from the records: building a document first would cost several times as much.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t expectedSize) { json_.reserve(expectedSize + roomToGrowIn); }

    std::string take() { return std::move(json_); }

    void write(const std::string& text) { appendJsonString(json_, text); }
    void write(SerialNumber number) { appendInteger(number); }
    void write(std::size_t position) { appendInteger(position + 1); }
    void write(double number) { appendJsonNumber(json_, number); }
    void write(Flag flag) { json_ += flag.isTrue() ? R"("true")" : R"("false")"; }
    void write(StartPage page) { appendJsonString(json_, nameOf(page)); }

    void write(ColourFractions colour) {
        json_ += '[';
        write(colour.red);
        json_ += ',';
        write(colour.green);
        json_ += ',';
        write(colour.blue);
        json_ += ']';
    }

    void write(const NumberOrText& value) {
        if (value.isNumber()) {
            json_ += value.text();
        } else {
            write(value.text());
        }
    }

    void write(const StoredDayRecord& date2) {
        SpeltStoredDay spelt;
        if (const auto& date = date2.date) {
            spelt = {dateString(*date), date->day, date->month, date->year, dateString(nextDay(*date))};
        }
        // Has to follow the assignment above, which replaces the whole of spelt and would empty
        // this again.
        spelt.unknown = date2.unknown;
        write(spelt);
    }

    // After a long absence a day list takes megabytes, which the text would copy again and again as it grew.
    void write(const std::vector<DayTopicRecord>& topics) {
        std::size_t entries = 0;
        for (const DayTopicRecord& topic : topics) entries += topic.lessons.size();
        // Asks for a total, not for extra room: 4,000 entries ask for 1,024,000 bytes, and a text
        // that already has that much is left alone.
        json_.reserve(entries * roomPerEntry);
        // Naming the element type selects the template below; a plain write(topics) would call
        // this function again without end.
        write<DayTopicRecord>(topics);
    }

    template <typename Value>
    void write(const std::optional<Value>& value) {
        // The value must be there: Table::member drops an empty optional before it gets here.
        write(*value);
    }

    template <typename Element>
    void write(const std::vector<Element>& elements) {
        json_ += '[';
        for (const Element& element : elements) {
            separate();
            write(element);
        }
        json_ += ']';
    }

    template <HasMembers Record>
    void write(const Record& record) {
        json_ += '{';
        Table table{*this};
        listMembers(table, record);
        for (const UnknownMember& member : record.unknown) {
            // An unknown "listName" is dropped once the lesson has a list name of its own, but
            // kept while that is absent, so no name is printed twice.
            if (isWrittenAsKnown(record, member.name)) continue;
            openMember(member.name);
            json_ += member.json;
        }
        json_ += '}';
    }

private:
    struct Table {
        JsonWriter& writer;

        void member(std::string_view name, const auto& value) {
            if (!isAbsent(value)) required(name, value);
        }

        void required(std::string_view name, const auto& value) {
            writer.openKnownMember(name);
            writer.write(value);
        }
    };

    // Finds whether a known member of that name is written, which then replaces the unknown one.
    struct KnownMember {
        std::string_view name;
        bool isWritten = false;

        // Must follow the same rule as Table::member, or a name would be printed twice or lost.
        void member(std::string_view known, const auto& value) {
            if (known == name && !isAbsent(value)) isWritten = true;
        }
        void required(std::string_view known, const auto&) {
            if (known == name) isWritten = true;
        }
    };

    template <HasMembers Record>
    static bool isWrittenAsKnown(const Record& record, std::string_view name) {
        KnownMember known{name};
        listMembers(known, record);
        return known.isWritten;
    }

    void appendInteger(std::integral auto number) {
        // A 64-bit integer takes at most 20 characters, so to_chars cannot run out of room.
        std::array<char, 24> digits{};
        json_.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    }

    void separate() {
        // Needs an opened bracket before it, since back() on an empty string is undefined. A
        // bracket inside a text does no harm, as the text ends with its closing quote.
        if (json_.back() != '[' && json_.back() != '{') json_ += ',';
    }

    // The names of known members are plain ASCII, with nothing to escape.
    void openKnownMember(std::string_view name) {
        separate();
        json_ += '"';
        json_ += name;
        json_ += "\":";
    }

    void openMember(std::string_view name) {
        separate();
        appendJsonString(json_, name);
        json_ += ':';
    }

    std::string json_;
};

}  // namespace

std::string toJson(const MyData& myData, File file, std::size_t expectedSize) {
    JsonWriter writer(expectedSize);
    visitFile(myData, file, [&](const auto& record) { writer.write(record); });
    return writer.take();
}

}  // namespace varuno
