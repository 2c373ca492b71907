/*
 * Builds the store of a first start in memory, and the fixed contents of files that the store
 * itself does not use. Members that the records have no field for go in as ready JSON text under
 * unknown, so they must be valid JSON already. Nothing is written to disk here.
 */
#include "store/disk/Defaults.h"

#include <array>

#include "store/json/JsonText.h"

namespace varuno {
namespace {

constexpr const char* emptyTable = "[]";

WorkRecord defaultWork() {
    WorkRecord work;
    // The hints start as still to be shown, and the first run as not over.
    work.firstTime = work.showInModifyJ = work.firstTimeCreate = work.firstTimeCreate2 = true;
    work.tuto1WFT = work.tuto11WFT = work.tuto2WFT = work.tutoNL = work.tutoPlanning1 = true;
    // Set explicitly, because anything but false would call for the list repair.
    work.mustCheckIfListAssociated = false;
    // Present but empty, which differs from an optional left unset.
    work.day = work.month = work.year = std::vector<NumberOrText>{};
    for (const char* name : {"dates", "isDoneToday", "lesson", "newLesson"})
        work.unknown.push_back({name, emptyTable});
    return work;
}

DayWorkRecord defaultDayList() {
    return {.unknown = {{"lesson", emptyTable}, {"listOfTopics", R"(["badArgument"])"}}};
}

// Horizontal positions scale with the width and homePageY with the height: a generalWidth of 540
// gives 675 / 1080 of it, so 337.5, for allLessonsXPosition.
PositionOfButtonsRecord defaultPositions(double generalWidth, double generalHeight) {
    PositionOfButtonsRecord positions;
    positions.setHomePage(StartPage::WorkOfTheDay, generalWidth);
    positions.unknown = {
        {"allLessonsXPosition", jsonNumber(generalWidth * 675 / 1080)},
        {"homePageY", jsonNumber(generalHeight * 675 / 1920)},
        {"newLessonXPosition", jsonNumber(generalWidth * 405 / 1080)},
        {"planningXPosition", jsonNumber(generalWidth * 945 / 1080)},
        {"workForTodayXPosition", jsonNumber(generalWidth * 135 / 1080)},
    };
    return positions;
}

// The first entry is written without a comma, then the loop adds 99 more, making 100.
std::string hundredUnticked() {
    std::string json = R"(["false")";
    for (int i = 1; i < 100; ++i) json += R"(,"false")";
    return json + "]";
}

}  // namespace

// selectedList must agree with listOfJs: numero 0 and name "1" both point to its first list.
MyData defaultMyData(double generalWidth, double generalHeight) {
    return {
        .work = defaultWork(),
        .workForToday = defaultDayList(),
        .workForTomorrow = defaultDayList(),
        .listOfJs = {{.name = "1", .days = {2, 4, 7, 12, 20, 34, 49, 70, 91, 112, 133, 154}},
                     {.name = "2", .days = {3, 10, 30, 60, 90, 120, 150}}},
        .selectedList = {.numero = 0, .name = "1"},
        .positionOfButtons = defaultPositions(generalWidth, generalHeight),
    };
}

std::span<const UnusedFile> unusedFiles() {
    constexpr const char* noLesson = R"({"lesson":[],"topic":[]})";
    constexpr const char* noPlanning =
        R"({"lesson":[],"topic":[],"hour":[],"minute":[],"hour1":[],"minute1":[],"y":[]})";
    // Static, so the returned span stays valid after the call; the table is built once, at the
    // first call.
    static const std::array<UnusedFile, 10> files{{
        {"numberOfLessons.json", R"({"number":0})"},
        {"toRepeatTomorrow.json", R"({"date":"0","lesson":[],"topic":[]})"},
        {"ticked.json", hundredUnticked()},
        {"date4.json", R"({"date":0})"},
        {"date3.json", R"({"date":0})"},
        {"position.json", noLesson},
        {"todayPlanning.json", noPlanning},
        {"tomorrowPlanning.json", noPlanning},
        {"todayTimeTable.json", R"({"lesson":[],"topic":[],"hour":[],"minute":[],"hour1":[],"minute1":[]})"},
        {"toBeDeletedInWorkForTomorrow.json", noLesson},
    }};
    return files;
}

}  // namespace varuno
