// The reader and the printer against the first ones, which went through a whole JSON tree: every file that
// they took must be taken alike and printed back with the same bytes, and every file that they refused
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "store/BusyStore.h"
#include "store/ReferenceJson.h"
#include "store/json/Json.h"

namespace varuno {
namespace {

using namespace std::string_literals;

// Gives whether both took the bytes.
bool expectReadAsBefore(File file, std::string_view bytes) {
    MyData ours;
    MyData reference;
    const bool weRead = fromJson(ours, file, bytes);
    const bool theyRead = referenceFromJson(reference, file, bytes);
    EXPECT_EQ(weRead, theyRead) << nameOf(file) << ": " << bytes;
    EXPECT_EQ(isJsonTable(bytes), referenceIsJsonTable(bytes)) << bytes;
    if (weRead && theyRead) {
        EXPECT_EQ(toJson(ours, file), referenceToJson(reference, file)) << nameOf(file) << ": " << bytes;
        EXPECT_TRUE(ours == reference) << nameOf(file) << ": " << bytes;
    }
    return weRead && theyRead;
}

std::string replaceAll(std::string text, std::string_view hole, std::string_view value) {
    for (auto at = text.find(hole); at != std::string::npos; at = text.find(hole, at + value.size()))
        text.replace(at, hole.size(), value);
    return text;
}

std::string nested(int depth, std::string_view inner = "1") {
    std::string json;
    for (int level = 0; level < depth; ++level) json += level % 2 ? R"({"a":)" : "[";
    json += inner;
    for (int level = depth - 1; level >= 0; --level) json += level % 2 ? "}" : "]";
    return json;
}

// Places where a value may stand, each of a different type; V is the value.
const std::vector<std::pair<File, std::string>> places{
    {File::work, R"({"topic":[],"newDay":V})"},                // number or text
    {File::work, R"({"topic":[],"tutoNL":V})"},                // flag
    {File::work, R"({"topic":[],"newTopic":V})"},              // text that may be absent
    {File::work, R"({"topic":[],"size50":V})"},                // number that may be absent
    {File::work, R"({"topic":[],"totalNumberOfLessons":V})"},  // counter
    {File::work, R"({"topic":[],"day":V})"},                   // array that may be absent
    {File::work, R"({"topic":V})"},                            // array of records
    {File::work, R"({"topic":[],"lesson":V,"dates":V})"},      // unknown
    {File::work, R"({"topic":[{"name":V,"lessons":[]}]})"},    // required text
    {File::work, R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":V}]}]})"},
    {File::work, R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"listNumber":V}]}]})"},
    {File::work, R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"dates":V}]}]})"},
    {File::work, R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"x":V}]}],"y":V})"},
    {File::workForToday,
     R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"number":1,"color":V,"numero":V}]}]})"},
    {File::listOfJs, R"([{"name":"1","days":V}])"},
    {File::listOfJs, "V"},
    {File::selectedList, R"({"numero":V,"name":"1"})"},
    {File::positionOfButtons, R"({"homePage":V,"homePageX":V})"},
    {File::date2, R"({"date":V,"day":3,"month":5,"year":2027})"},
    {File::date2, R"({"day":V,"month":5,"year":2027})"},
    {File::date2, "V"},
};

const std::vector<std::string> values{
    // numbers
    "0",
    "-0",
    "7",
    "-7",
    "0.0",
    "-0.0",
    "1.5",
    "12.0",
    "1e2",
    "1E+2",
    "2e-1",
    "1e-7",
    "0.0001",
    "0.00001",
    "1e15",
    "1e16",
    "123456789012345.0",
    "1234567890123456.0",
    "0.1",
    "0.5882352941176471",
    "1e300",
    "1e400",
    "-1e400",
    "1e-400",
    "5e-324",
    "9007199254740991",
    "9007199254740992",
    "9007199254740993",
    "-9007199254740993",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    "100000000000000000000000",
    std::string(400, '9'),
    // what is not a number
    "01",
    "1.",
    ".5",
    "+1",
    "-",
    "1e",
    "1e+",
    "0x10",
    "NaN",
    "Infinity",
    "1_000",
    // texts
    R"("12")",
    R"("01")",
    R"("09")",
    R"("10")",
    R"("1.5")",
    R"("1e3")",
    R"(" 7")",
    R"("7 ")",
    R"("")",
    R"("true")",
    R"("false")",
    R"("True")",
    R"("Work of the day")",
    R"("Planning")",
    R"("3/5/2027")",
    R"("31/2/2027")",
    R"("\u00e9\ud83d\ude00\u0000\/\b\f\n\r\t\"\\")",
    R"("\u007f\u001F")",
    R"("\ud800")",
    R"("\udc00")",
    R"("\ud800\u0041")",
    R"("\uD83D\uDE00")",
    R"("\x")",
    R"("\u12")",
    "\"\xc3\xa9\xf0\x9f\x98\x80\"",
    "\"\xff\"",
    "\"\xc0\x80\"",
    "\"\xed\xa0\x80\"",
    "\"\xf4\x90\x80\x80\"",
    "\"\xe2\x82\"",
    "\"\x01\"",
    "\"tab\there\"",
    R"("unclosed)",
    // literals
    "null",
    "true",
    "false",
    "tru",
    "nul",
    "True",
    // tables
    "[]",
    "{}",
    "[ ]",
    "{ }",
    "[1,2,3]",
    R"([1,"2",3])",
    R"(["1","2","3"])",
    "[1,2]",
    "[1,2,3,4]",
    "[1,null,3]",
    R"([0.5,"0.25",1])",
    "[[]]",
    "[{}]",
    R"({"b":1,"a":[true,{"d":null,"c":-0}]})",
    R"({"a":1,"a":2})",
    R"([{"name":"2","days":[1]}])",
    R"({"z":1})",
    "[1,]",
    "[,1]",
    R"({"a"})",
    R"({"a":1,})",
    R"({1:2})",
    "[1 2]",
    nested(150),
    nested(199),
    nested(200),
    nested(5000, ""),
};

TEST(JsonReader, TakesEveryValueInEveryPlaceAsBefore) {
    for (const auto& [file, place] : places) {
        for (const std::string& value : values) expectReadAsBefore(file, replaceAll(place, "V", value));
    }
}

TEST(JsonReader, TakesWholeDocumentsAsBefore) {
    const std::string work = R"({"topic":[],"tutoNL":"true"})";
    const std::vector<std::pair<File, std::string>> documents{
        // around the document
        {File::work, "\xEF\xBB\xBF" + work},
        {File::work, "\xEF\xBB" + work},
        {File::work, " \t\r\n" + work + "\n "},
        {File::work, work + "x"},
        {File::work, work + work},
        {File::work, work + "\0"s},
        {File::work, ""},
        {File::work, " "},
        {File::work, "\f" + work},
        {File::work, work.substr(0, work.size() - 1)},
        {File::work, "\xEF\xBB\xBF"},
        {File::work, R"( { "topic" : [ ] , "tutoNL" : "true" } )"},
        // the same member twice: the last one counts
        {File::work, R"({"topic":[],"tutoNL":"true","tutoNL":"false"})"},
        {File::work, R"({"topic":[],"tutoNL":7,"tutoNL":"false"})"},
        {File::work, R"({"topic":[],"tutoNL":"false","tutoNL":7})"},
        {File::work, R"({"topic":[{"name":1}],"topic":[]})"},
        {File::work, R"({"topic":[],"topic":[{"name":1}]})"},
        {File::work, R"({"topic":[],"x":1,"x":[2],"x":{"b":3}})"},
        {File::work, R"({"topic":[],"lesson":)" + nested(300) + R"(,"lesson":1})"},
        {File::work, R"({"topic":[],"day":)" + nested(300) + R"(,"day":["1"]})"},
        {File::workForToday,
         R"({"topic":[{"name":"A","lessons":[{"name":"a","number":1,"lessonNumber":"x","lessonNumber":2}]}]})"},
        {File::date2, R"({"date":"1/1/2027","date":"2/1/2027","day":1,"month":1,"year":2027})"},
        // a value too deep, replaced by a later one of the same name
        {File::work, R"({"topic":[],"x":{"b":)" + nested(199) + R"(,"b":1}})"},
        {File::work, R"({"topic":[],"x":{"b":1,"b":)" + nested(199) + "}}"},
        {File::work, R"({"topic":[],"x":{"b":)" + nested(198) + R"(,"b":1}})"},
        {File::work, R"({"topic":[],"x":)" + nested(300) + R"(,"x":1})"},
        {File::work, R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"x":{"b":)" +
                         nested(199) + R"(,"b":2}}]}]})"},
        {File::date2, R"({"x":[{"k":)" + nested(199) + R"(,"k":null}]})"},
        // records and tables
        {File::work, "[]"},
        {File::work, "{}"},
        {File::work, "null"},
        {File::work, R"("work")"},
        {File::date2, "[]"},
        {File::date2, "{}"},
        {File::date2, "[1]"},
        {File::listOfJs, "[]"},
        {File::listOfJs, "{}"},
        {File::listOfJs, "null"},
        {File::listOfJs, R"({"name":"1"})"},
        {File::selectedList, "{}"},
        {File::positionOfButtons, "[]"},
        {File::workForTomorrow, R"({"topic":{}})"},
        // escaped names
        {File::work, R"({"\u0074opic":[],"tuto\u004EL":"true","\u00e9":1,"a\"b":2})"},
    };
    for (const auto& [file, bytes] : documents) expectReadAsBefore(file, bytes);
}

// A file made by hand or by another program may hold any number of members that this version does not know,
// and reads in a time that grows with their number, not with its square. Ten times the members may take about
// ten times as long, never a hundred.
TEST(JsonReader, ReadsManyUnknownMembersInTimeAndAsBefore) {
    const auto workWith = [](int members) {
        std::string work = R"({"topic":[])";
        for (int member = 0; member < members; ++member) {
            work += ",\"m" + std::to_string(member % (members * 9 / 10)) + "\":" + std::to_string(member);
        }
        return work + "}";
    };
    const std::string few = workWith(2'000);
    const std::string more = workWith(20'000);
    const auto timeOfReading = [](const std::string& work) {
        const auto start = std::chrono::steady_clock::now();
        MyData myData;
        EXPECT_TRUE(fromJson(myData, File::work, work));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A busy machine only slows a run down: the fastest of each size is the nearest to its own cost.
    double fastestOfFew = timeOfReading(few);
    double fastestOfMore = timeOfReading(more);
    for (int run = 1; run < 5 && fastestOfMore / fastestOfFew >= 30; ++run) {
        fastestOfFew = std::min(fastestOfFew, timeOfReading(few));
        fastestOfMore = std::min(fastestOfMore, timeOfReading(more));
    }
    EXPECT_LT(fastestOfMore / fastestOfFew, 30.0);

    const std::string many = workWith(100'000);
    MyData myData;
    ASSERT_TRUE(fromJson(myData, File::work, many));
    EXPECT_EQ(myData.work.unknown.size(), 90'000U);
    expectReadAsBefore(File::work, many);
}

TEST(JsonReader, TakesTheStoresThatTheAppWritesAsBefore) {
    const MyData saved = busyStore();
    for (const File file : everyFile) EXPECT_TRUE(expectReadAsBefore(file, toJson(saved, file)));
}

// Long texts are looked at several bytes at a time, so every byte that needs care is tried at every place.
TEST(JsonReader, ReadsAndPrintsEveryByteThatNeedsCareWhereverItStands) {
    const std::vector<std::pair<std::string, std::string>> special{
        {"\"", "\"\\\"\""},      {"\\", "\"\\\\\""},           {"\n", "\"\\u000a\""},
        {"\x01", "\"\\u0001\""}, {"\x1f", "\"\\u001f\""},      {"\x7f", "\"\x7f\""},
        {" ", "\" \""},          {"\xc3\xa9", "\"\xc3\xa9\""}, {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        {"\xff", "\"\\ufffd\""}};
    for (std::size_t before = 0; before < 18; ++before) {
        for (const auto& [bytes, printed] : special) {
            const std::string name = std::string(before, 'a') + bytes + std::string(9, 'b');
            const MyData myData{.listOfJs = {{.name = name}}};
            const std::string json = toJson(myData, File::listOfJs);
            const std::string expected =
                std::string(before, 'a') + printed.substr(1, printed.size() - 2) + std::string(9, 'b');
            EXPECT_NE(json.find('"' + expected + '"'), std::string::npos) << json;
            if (bytes == "\xff") continue;
            MyData loaded;
            ASSERT_TRUE(expectReadAsBefore(File::listOfJs, json)) << json;
            ASSERT_TRUE(fromJson(loaded, File::listOfJs, json));
            EXPECT_EQ(loaded.listOfJs[0].name, name);
            // Raw, a control character must be refused.
            expectReadAsBefore(File::listOfJs, R"([{"name":")" + std::string(before, 'a') + bytes +
                                                   std::string(9, 'b') + "\"}]");
        }
    }
}

// A topic as the app writes it, with one lesson; `extra` goes after its members.
std::string writtenTopic(int number, std::string_view extra = "") {
    const std::string n = std::to_string(number);
    std::string dates;
    for (int day = 1; day <= 12; ++day) dates += (day > 1 ? ",\"" : "\"") + std::to_string(day) + "/2/2027\"";
    return R"({"name":"Topic )" + n + R"(","lessons":[{"name":"Lesson )" + n + R"(","lessonNumber":)" + n +
           R"(,"firstDay":1,"firstMonth":2,"firstYear":2027,"listName":"1","listNumber":1,"dates":[)" +
           dates + R"(]}],"rColor":0.25,"gColor":0.5,"bColor":0.75,"aColor":1)" + std::string(extra) + "}";
}

// Looks like the start of a topic to whoever does not know where it stands.
constexpr std::string_view topicLookalike = R"(,"notes":[0,{"name":"N","lessons":[]}])";

// Large enough to be read in several parts at once; `topic` gives each topic's text.
std::string largeWork(auto topic, std::string_view separator = ",", std::string_view after = "") {
    constexpr int topics = 2'400;
    std::string json = R"({"topic":[)";
    for (int number = 0; number < topics; ++number)
        json += (number ? std::string(separator) : "") + topic(number);
    return json + "]" + std::string(after) + R"(,"totalNumberOfLessons":2400})";
}

TEST(JsonReader, TakesAFileReadInPartsAsBefore) {
    const auto plain = [](int number) { return writtenTopic(number); };
    const auto oneIn = [](int every, std::string_view extra, auto otherwise) {
        return [=](int number) { return number % every ? otherwise(number) : writtenTopic(number, extra); };
    };
    const auto brokenAt = [&](int broken, std::string topic) {
        return [=](int number) { return number == broken ? topic : writtenTopic(number); };
    };
    std::string lookalikes;
    for (int i = 0; i < 5'000; ++i)
        lookalikes += R"(,{"name":"N","lessons":[{"name":"n","lessonNumber":1}]})";
    const std::vector<std::pair<std::string, bool>> documents{
        {largeWork(plain), true},
        // what looks like a topic inside a topic, in every one of them or here and there
        {largeWork(oneIn(1, topicLookalike, plain)), true},
        {largeWork(oneIn(7, topicLookalike, oneIn(5, R"(,"x":"\",{\"name\":\"")", plain))), true},
        {largeWork([](int number) { return R"({"name":"\u0041)" + writtenTopic(number).substr(9); }), true},
        // and after the array
        {largeWork(plain, ",", R"(,"notes":[0)" + lookalikes + "]"), true},
        {largeWork(plain, " ,\n "), true},
        // a fault far from the start
        {largeWork(brokenAt(2'000, R"({"name":"Topic","rColor":1})")), false},
        {largeWork(brokenAt(1'200, writtenTopic(1'200) + "x")), false},
        {largeWork(brokenAt(2'399, writtenTopic(2'399, R"(,"name":7)"))), false},
        {largeWork(brokenAt(600, writtenTopic(600, topicLookalike) + "]")), false},
        // a byte order mark, which only the start of a file may bear
        {largeWork(brokenAt(0, "\xEF\xBB\xBF" + writtenTopic(0))), false},
        {largeWork(brokenAt(0, " \xEF\xBB\xBF " + writtenTopic(0))), false},
    };
    for (const auto& [bytes, isTaken] : documents) {
        EXPECT_EQ(expectReadAsBefore(File::work, bytes), isTaken) << bytes.substr(0, 200);
    }
}

// What an edit by hand, a lost sector or a half-written file could make of a file.
std::string mutated(std::string bytes, std::mt19937& random) {
    constexpr std::string_view alphabet =
        "{}[]\",:-+.0123456789eEtrufalsn \\/u\x01\x7f\x80\xbf\xc3\xed\xf0\xff";
    const auto anywhere = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size)(random);
    };
    const int changes = std::uniform_int_distribution(1, 3)(random);
    for (int change = 0; change < changes && !bytes.empty(); ++change) {
        const std::size_t at = anywhere(bytes.size() - 1);
        const std::size_t gap = anywhere(bytes.size());  // between two bytes, or at either end
        const char byte = alphabet[anywhere(alphabet.size() - 1)];
        switch (std::uniform_int_distribution(0, 4)(random)) {
            case 0: bytes.erase(at, 1); break;
            case 1: bytes.insert(gap, 1, byte); break;
            case 2: bytes[at] = byte; break;
            case 3: bytes.insert(gap, bytes.substr(at, anywhere(24))); break;
            default: bytes.erase(at, anywhere(12)); break;
        }
    }
    return bytes;
}

TEST(JsonReader, TakesMutatedFilesAsBefore) {
    const MyData saved = busyStore();
    std::vector<std::pair<File, std::string>> seeds;
    for (const File file : everyFile) seeds.emplace_back(file, toJson(saved, file));
    for (const auto& [file, place] : places)
        seeds.emplace_back(file, replaceAll(place, "V", R"([1,"2",{"a":-0.5}])"));

    std::mt19937 random(20'261'229);
    constexpr int mutations = 4'000;
    int taken = 0;
    for (int round = 0; round < mutations; ++round) {
        const auto& [file, bytes] = seeds[static_cast<std::size_t>(round) % seeds.size()];
        taken += expectReadAsBefore(file, mutated(bytes, random)) ? 1 : 0;
        if (HasFailure()) break;
    }
    // The mutations must also make files that are taken, or only the refusals would be compared.
    EXPECT_GT(taken, mutations / 20);
}

}  // namespace
}  // namespace varuno
