/*
 * Prints the record of one store file as JSON text, appended piece by piece to a single string.
 * The write() overloads recurse through records and lists, and listMembers hands each known member
 * to a Table, which leaves out the absent ones. Unknown members kept from reading follow the known
 * ones.
 */
#include "store/ReferenceJson.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/Calendar.h"
#include "store/json/JsonText.h"
#include "store/json/RecordMembers.h"

namespace varuno {
namespace {

constexpr std::size_t roomPerEntry = 256;

template <typename Value>
bool isAbsent(const Value& value) {
    if constexpr (requires { value.isAbsent(); }) return value.isAbsent();
    if constexpr (requires { value.has_value(); }) return !value.has_value();
    return false;
}

// Prints straight from the records: building a document first would cost several times as much.
class JsonWriter {
public:
    std::string take() { return std::move(json_); }

    void write(const std::string& text) { appendJsonString(json_, text); }
    void write(SerialNumber number) { json_ += std::to_string(number); }
    // Positions are held from 0 and printed from 1, the reverse of what the reader does.
    void write(std::size_t position) { json_ += std::to_string(position + 1); }
    void write(double number) { json_ += jsonNumber(number); }
    void write(Flag flag) { json_ += flag.isTrue() ? R"("true")" : R"("false")"; }
    void write(StartPage page) { appendJsonString(json_, nameOf(page)); }
    void write(ColourFractions colour) { write(std::vector{colour.red, colour.green, colour.blue}); }

    void write(const NumberOrText& value) {
        if (value.isNumber()) {
            // The text of a number is already JSON, so it goes in without quotes.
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
        // Set after the assignment above, which replaces the whole record.
        spelt.unknown = date2.unknown;
        write(spelt);
    }

    // After a long absence a day list takes megabytes, which the text would copy again and again as it grew.
    void write(const std::vector<DayTopicRecord>& topics) {
        std::size_t entries = 0;
        for (const DayTopicRecord& topic : topics) entries += topic.lessons.size();
        // A thousand entries reserve 256,000 bytes. Should they need more, the string still grows.
        json_.reserve(entries * roomPerEntry);
        // The explicit argument selects the template for lists; a plain call would choose this
        // same overload and recurse without end.
        write<DayTopicRecord>(topics);
    }

    template <typename Value>
    void write(const std::optional<Value>& value) {
        // The optional must hold a value; Table::member leaves out the empty ones.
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

    void write(const HasMembers auto& record) {
        json_ += '{';
        Table table{*this, record.unknown};
        listMembers(table, record);
        for (const UnknownMember& member : table.unknown) {
            openMember(member.name);
            json_ += member.json;
        }
        json_ += '}';
    }

private:
    struct Table {
        JsonWriter& writer;
        UnknownMembers unknown;  // less those that a known member has since replaced

        void member(std::string_view name, const auto& value) {
            // An absent member leaves an unknown one of the same name in place, so a value that
            // could not be read is printed back.
            if (!isAbsent(value)) required(name, value);
        }

        void required(std::string_view name, const auto& value) {
            // Otherwise the object would bear the same name twice.
            std::erase_if(unknown, [&](const UnknownMember& kept) { return kept.name == name; });
            writer.openMember(name);
            writer.write(value);
        }
    };

    void separate() {
        // An opening bracket as last character means a first element, which takes no comma. A
        // bracket within a text cannot mislead, because a text ends with its quote. The string
        // must not be empty.
        if (json_.back() != '[' && json_.back() != '{') json_ += ',';
    }

    void openMember(std::string_view name) {
        separate();
        appendJsonString(json_, name);
        json_ += ':';
    }

    std::string json_;
};

}  // namespace

std::string referenceToJson(const MyData& myData, File file) {
    JsonWriter writer;
    visitFile(myData, file, [&](const auto& record) { writer.write(record); });
    return writer.take();
}

}  // namespace varuno
