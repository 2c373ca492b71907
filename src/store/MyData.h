// Everything that the app remembers, one member per file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateParts.h"
#include "store/DayWorkRecord.h"
#include "store/WorkRecord.h"

namespace varuno {

struct ListOfJsRecord {
    std::string name{};                // unique
    std::vector<NumberOrText> days{};  // offsets from J0, strictly increasing
    UnknownMembers unknown{};

    bool operator==(const ListOfJsRecord&) const = default;
};

// The list chosen in the new-lesson form; set it with selectList().
struct SelectedListRecord {
    std::size_t numero = 0;  // position in listOfJs; a stored one may lie beyond its end
    std::string name{};
    std::optional<std::size_t> numero2{};  // the list last chosen in the lesson editor; never read
    UnknownMembers unknown{};

    bool operator==(const SelectedListRecord&) const = default;
};

// The day for which the two revision lists were built.
struct StoredDayRecord {
    std::optional<DateParts> date{};  // a real date; absent until the first rollover
    UnknownMembers unknown{};

    bool operator==(const StoredDayRecord&) const = default;
};

enum class StartPage { WorkOfTheDay, Planning };

struct PositionOfButtonsRecord {
    StartPage homePage = StartPage::WorkOfTheDay;
    std::optional<double> homePageX{};  // where the tab underline starts, in content units
    UnknownMembers unknown{};

    // Sets both members, given the width of the safe area.
    void setHomePage(StartPage page, double generalWidth);

    bool operator==(const PositionOfButtonsRecord&) const = default;
};

struct MyData {
    WorkRecord work{};
    DayWorkRecord workForToday{};
    DayWorkRecord workForTomorrow{};
    std::vector<ListOfJsRecord> listOfJs{};  // never empty once loaded
    SelectedListRecord selectedList{};
    StoredDayRecord date2{};
    PositionOfButtonsRecord positionOfButtons{};

    DayWorkRecord& workFor(Day day) { return day == Day::Today ? workForToday : workForTomorrow; }
    const DayWorkRecord& workFor(Day day) const { return day == Day::Today ? workForToday : workForTomorrow; }

    bool operator==(const MyData&) const = default;
};

}  // namespace varuno
