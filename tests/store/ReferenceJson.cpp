/*
 * Reads the bytes of one store file into its record. The text is parsed into a JSON tree,
 * visitFile picks the record, and the read() overloads descend through it, with listMembers naming
 * the members to a TableReader. Members that are read are removed from the tree, so those left
 * over are the unknown ones, kept as printed JSON.
 */
#include "store/ReferenceJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "store/Calendar.h"
#include "store/json/JsonText.h"
#include "store/json/RecordMembers.h"

namespace varuno {
namespace {

using nlohmann::json;

// Printing an unknown member recurses, so its depth is bounded.
constexpr int deepestNesting = 200;

// Each read() gives false when the value is not of its type. A scalar that fails is left as it was.

template <typename Value>
bool read(json& from, std::optional<Value>& value);
// The templates call one another for nested values, so they are declared ahead of the bodies that
// need them.
template <typename Element>
bool read(json& from, std::vector<Element>& elements);
template <HasMembers Record>
bool read(json& from, Record& record);

// An empty array and an empty object are interchangeable: [] reads as a record without members and
// {} as an empty list.
bool isEmptyTable(const json& value) {
    return value.is_structured() && value.empty();
}

// The depth counts the levels still allowed: with 1, [1] passes and [[1]] does not. It stops at
// the limit, so its own recursion is bounded too.
bool nestsWithin(const json& value, int depth) {
    if (!value.is_structured()) return true;
    return depth > 0 &&
           std::ranges::all_of(value, [&](const json& inner) { return nestsWithin(inner, depth - 1); });
}

bool read(json& from, std::string& text) {
    if (from.is_string()) text = from.get_ref<const std::string&>();
    return from.is_string();
}

bool read(json& from, double& number) {
    if (from.is_number()) number = from.get<double>();
    if (!from.is_string()) return from.is_number();
    const auto& text = from.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12a" stops short of the end, and "inf", which from_chars
    // accepts, is not finite.
    return parsed.ec == std::errc{} && parsed.ptr == end && std::isfinite(number);
}

// Integers are taken as they are spelt: through a double, two identifiers could round into one.
std::optional<SerialNumber> wholeNumberIn(json& from) {
    if (from.is_number_unsigned()) {
        const auto value = from.get<std::uint64_t>();
        // Compared while still unsigned, since a larger value could turn negative in the cast.
        if (value > static_cast<std::uint64_t>(largestSerialNumber)) return std::nullopt;
        return static_cast<SerialNumber>(value);
    }
    if (from.is_number_integer()) return from.get<SerialNumber>();
    if (const auto* text = from.get_ptr<const std::string*>()) {
        SerialNumber value = 0;
        const char* end = text->data() + text->size();
        const auto parsed = std::from_chars(text->data(), end, value);
        // A text such as "12.0" stops at the point and goes on to the double below, which gives
        // 12.
        if (parsed.ec == std::errc{} && parsed.ptr == end) return value;
    }
    double value = 0;
    // Fractions are refused, and the range is checked before the cast, which is undefined for a
    // double that does not fit.
    if (!read(from, value) || value != std::floor(value) || std::abs(value) > largestSerialNumber)
        return std::nullopt;
    return static_cast<SerialNumber>(value);
}

bool read(json& from, SerialNumber& number) {
    const auto value = wholeNumberIn(from);
    // The signed and the textual integers arrive here with their range unchecked.
    if (!value || *value > largestSerialNumber || *value < -largestSerialNumber) return false;
    number = *value;
    return true;
}

bool read(json& from, std::size_t& position) {
    SerialNumber number = 0;
    // Positions are spelt from 1 and held from 0, so "1" gives 0. A zero would wrap round to a
    // huge position.
    if (!read(from, number) || number < 1) return false;
    position = static_cast<std::size_t>(number - 1);
    return true;
}

bool read(json& from, Flag& flag) {
    const auto* text = from.get_ptr<const std::string*>();
    if (text && (*text == "true" || *text == "false")) flag = *text == "true";
    return !flag.isAbsent();
}

bool read(json& from, NumberOrText& value) {
    if (from.is_string()) value = from.get<std::string>();
    if (from.is_number()) value = NumberOrText::printedNumber(jsonNumber(from.get<double>()));
    return !value.isAbsent();
}

bool read(json& from, StartPage& page) {
    page = from == nameOf(StartPage::WorkOfTheDay) ? StartPage::WorkOfTheDay : StartPage::Planning;
    return from.is_string();
}

bool read(json& from, ColourFractions& colour) {
    return from.is_array() && from.size() == 3 && read(from[0], colour.red) && read(from[1], colour.green) &&
           read(from[2], colour.blue);
}

// The lists were built by the text, so it holds over the numbers.
bool read(json& from, StoredDayRecord& date2) {
    // Noted first, because reading the record takes "date" out of the object.
    const bool namesADay = from.contains("date");
    SpeltStoredDay spelt;
    if (!read(from, spelt)) return false;
    date2.unknown = std::move(spelt.unknown);
    date2.date = parseDateString(spelt.date.value_or(""));
    if (!date2.date) date2.date = realDate(spelt.day, spelt.month, spelt.year);
    // {} is a valid record without a day, but a "date" that gives none fails, such as 31/2/2025
    // with the numbers 31, 2 and 2025.
    return date2.date || !namesADay;
}

template <typename Value>
bool read(json& from, std::optional<Value>& value) {
    if (!read(from, value.emplace())) value.reset();
    return value.has_value();
}

template <typename Element>
bool read(json& from, std::vector<Element>& elements) {
    if (!from.is_array()) return isEmptyTable(from);
    elements.reserve(from.size());
    return std::all_of(from.begin(), from.end(),
                       [&](json& element) { return read(element, elements.emplace_back()); });
}

// Takes the known members out of a JSON object, which leaves the unknown ones.
struct TableReader {
    json::object_t& members;
    bool hasItsShape = true;

    template <typename Value>
    void member(std::string_view name, Value& value) {
        // True of types that can hold no value, such as an optional. When one cannot be read, its
        // member stays behind among the unknown ones instead of failing the record.
        constexpr bool mayBeAbsent = requires {
            value.isAbsent();
        }
        || requires {
            value.has_value();
        };
        const auto found = members.find(name);
        if (found == members.end()) return;
        if (read(found->second, value)) {
            members.erase(found);
        } else if (!mayBeAbsent) {
            hasItsShape = false;
        }
    }

    void required(std::string_view name, auto& value) {
        if (!members.contains(name)) hasItsShape = false;
        member(name, value);
    }
};

template <HasMembers Record>
bool read(json& from, Record& record) {
    if (isEmptyTable(from)) from = json::object();
    if (!from.is_object()) return false;
    TableReader table{from.get_ref<json::object_t&>()};
    listMembers(table, record);
    // Checked once the known members are gone, as dump() recurses through the rest.
    if (!table.hasItsShape || !nestsWithin(from, deepestNesting)) return false;
    for (const auto& [name, value] : table.members) record.unknown.push_back({name, value.dump()});
    return true;
}

// What is not JSON gives a value of no type.
json parse(std::string_view bytes) {
    return json::parse(bytes, nullptr, false);
}

}  // namespace

bool referenceFromJson(MyData& myData, File file, std::string_view bytes) {
    json document = parse(bytes);
    // The reading below would accept an empty table, but this file must hold at least one list.
    if (file == File::listOfJs && document.empty()) return false;
    return visitFile(myData, file, [&]<typename Record>(Record& record) {
        Record loaded;
        // Reading goes into a fresh record, so a failure halfway leaves myData as it was.
        if (!read(document, loaded)) return false;
        record = std::move(loaded);
        return true;
    });
}

bool referenceIsJsonTable(std::string_view bytes) {
    return parse(bytes).is_structured();
}

}  // namespace varuno
