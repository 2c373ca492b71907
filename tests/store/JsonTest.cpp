/*
 * Checks what loading a file's bytes and saving them again keeps, changes or refuses. Several
 * tests go through one helper that loads into an empty store, saves, and hands back the result as
 * parsed JSON, so that spacing and the order of members play no part, while 11 and "11" still
 * differ. The others look at the loaded store itself or at the exact text printed.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "store/BusyStore.h"
#include "store/json/Json.h"

namespace varuno {
namespace {

using nlohmann::json;

// A refused load is reported with EXPECT_TRUE rather than ASSERT_TRUE, since the latter needs a
// function that returns nothing. The result is then whatever the store saves after the refusal.
json afterLoadAndSave(File file, const std::string& bytes) {
    MyData myData;
    EXPECT_TRUE(fromJson(myData, file, bytes)) << bytes;
    return json::parse(toJson(myData, file));
}

// Values of an unexpected kind must survive beside the unknown members: "maybe" where a flag
// stands, a color of one number, "05" as a text and not as 5.
TEST(Json, KeepsEveryFormAndEveryUnknownMember) {
    const std::vector<std::pair<File, std::string>> files{
        {File::work,
         R"({"topic":[{"name":"É \"q\" \\ \n\u0000 日本 😀","rColor":0.1,"gColor":1,"bColor":0,"aColor":0.5,
            "icon":{"a":[1,null,true]},"lessons":[{"name":"","lessonNumber":1,"firstDay":5,"firstMonth":"11",
            "firstYear":1e300,"listNumber":2,"dates":["7/11/2024"],"note":"mine"}]}],"totalNumberOfLessons":3,
            "firstTime":"false","tutoNL":"maybe","tuto1WFT":true,"size50":43,"size60":null,"newLesson":[],
            "newDay":"05","newYear":2024,"month":["11",12],"newDay2":"x"})"},
        {File::workForToday,
         R"({"topic":[{"name":"A","extra":1,"lessons":[{"name":"a","lessonNumber":1,"number":2,
            "ticked":"true","numero":1,"wasSimplyRepeatedFromWFT":"true","wasRepeated":"true","wasChecked":"false",
            "numberOfTimesRepeated":2,"color":[1,0.5882352941176471,0],"hour":"09","minute":5,"hour1":"10",
            "minute1":"0","todayPlanningY":412.5,"numberOfMinutes":55,"division":1,"place":1,"placed":"false"},
            {"name":"b","lessonNumber":2,"number":3,"color":[1],"numberOfTimesRepeated":1e30}]}],
            "numberOfLessonsToRevise":3,"lesson":{},"listOfTopics":["badArgument"]})"},
        {File::listOfJs, R"([{"name":"1","days":[2,"04",2.5],"colour":"red"},{"name":"","days":[]}])"},
        {File::selectedList, R"({"numero":2,"name":"2","numero2":1})"},
        {File::date2,
         R"({"date":"31/12/2026","day":31,"month":12,"year":2026,"dateForTomorrow":"1/1/2027","z":0})"},
        {File::positionOfButtons, R"({"homePage":"Planning","homePageX":540.5,"homePageY":675})"},
    };
    for (const auto& [file, bytes] : files) EXPECT_EQ(afterLoadAndSave(file, bytes), json::parse(bytes));
}

TEST(Json, ReadsBackWhatItWrites) {
    const MyData saved = busyStore();
    MyData loaded;
    // One store takes all files in turn, so the comparison below also fails if loading one file
    // wipes what an earlier one filled.
    for (const File file : everyFile) ASSERT_TRUE(fromJson(loaded, file, toJson(saved, file)));
    EXPECT_EQ(loaded, saved);
}

// Where an identifier stands, "12" is saved as the number 12. An empty table of the wrong kind is
// saved as the right one: {} for topics becomes [], and [] for a day becomes {}.
TEST(Json, ReadsDigitTextsAsIdentifiersAndEitherEmptyTable) {
    EXPECT_EQ(
        afterLoadAndSave(
            File::workForToday,
            R"({"numberOfLessonsToRevise":"12","topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":"7","number":12.0}]}]})"),
        R"({"numberOfLessonsToRevise":12,"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":7,"number":12}]}]})"_json);
    EXPECT_EQ(afterLoadAndSave(File::work, R"({"topic":{}})")["topic"], json::array());
    EXPECT_EQ(afterLoadAndSave(File::date2, "[]"), json::object());
}

// The limit is 2^53 = 9007199254740992. Above it a double no longer holds every whole number:
// 9007199254740993 would round to the limit and pass for another lesson's number, so the whole
// file is refused instead, whether the digits are quoted or not.
TEST(Json, ReadsAnIdentifierExactlyOrNotAtAll) {
    const std::vector<std::pair<std::string, std::optional<SerialNumber>>> cases{
        {"9007199254740992", largestSerialNumber},
        {R"("9007199254740992")", largestSerialNumber},
        {"-9007199254740992", -largestSerialNumber},
        {"9007199254740991.0", largestSerialNumber - 1},
        {"9007199254740993", std::nullopt},
        {R"("9007199254740993")", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9007199254740994.0", std::nullopt},
        {"1.5", std::nullopt},
        {R"("7 ")", std::nullopt},
    };
    for (const auto& [stored, lessonNumber] : cases) {
        MyData myData;
        const bool loads =
            fromJson(myData, File::work,
                     R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":)" + stored + "}]}]}");
        // The lesson is looked up only after a successful load, as a refused file need not leave
        // one to look at.
        EXPECT_EQ(loads ? std::optional(myData.work.lessonAt({}).lessonNumber) : std::nullopt, lessonNumber)
            << stored;
    }
}

// The 7 reads as an absent flag. Once the flag is set, the member must appear once, with the new
// value, and not a second time with the 7.
TEST(Json, AMemberThatIsSetReplacesItsSenselessValue) {
    MyData myData;
    ASSERT_TRUE(fromJson(myData, File::work, R"({"topic":[],"tutoNL":7})"));
    EXPECT_TRUE(myData.work.tutoNL.isAbsent());
    myData.work.tutoNL = false;
    EXPECT_EQ(toJson(myData, File::work), R"({"topic":[],"totalNumberOfLessons":0,"tutoNL":"false"})");
}

// A readable date text wins over the numbers: 3/5/2027 beats day 99 and year 2030. With "soon", 0
// or no text at all, the date is built from 3, "5" and 2027.
TEST(Json, AStoredDayThatDisagreesWithItselfIsItsTextOrElseItsNumbers) {
    EXPECT_EQ(afterLoadAndSave(File::date2, R"({"date":"3/5/2027","day":99,"month":1,"year":2030})")["year"],
              2027);
    for (const std::string date : {R"("date":"soon",)", R"("date":0,)", ""}) {
        // Each date piece brings its own comma, so the empty one still leaves valid JSON.
        const std::string stored = "{" + date + R"("day":3,"month":"5","year":2027})";
        EXPECT_EQ(afterLoadAndSave(File::date2, stored)["date"], "3/5/2027") << stored;
    }
}

// The shortest way to print this double is 1e+05, five characters against six, and that must not
// show up as the text of a day.
TEST(Json, ARoundNumberKeepsItsDigits) {
    MyData myData;
    ASSERT_TRUE(fromJson(myData, File::listOfJs, R"([{"name":"1","days":[100000]}])"));
    EXPECT_EQ(myData.listOfJs[0].days[0].text(), "100000");
}

// The names hold a byte that UTF-8 never uses, sequences cut short, an overlong form, a surrogate,
// a code point above U+10FFFF and a lone continuation byte. Saving must put U+FFFD in their place,
// or the reader would refuse the app's own file.
TEST(Json, ANameOfInvalidBytesStillGivesAFileThatLoads) {
    for (const char* name :
         {"\xff", "a\xc3", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82z", "\x80"}) {
        MyData myData{.listOfJs = {{.name = name}}};
        ASSERT_TRUE(fromJson(myData, File::listOfJs, toJson(myData, File::listOfJs)));
        EXPECT_NE(myData.listOfJs[0].name.find("\uFFFD"), std::string::npos);
    }
}

}  // namespace
}  // namespace varuno
