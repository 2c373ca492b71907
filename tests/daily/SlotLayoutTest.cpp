/*
 * Checks how placeEverything divides a band among the periods of a day. edgesOf turns the
 * placements into pixel edges, which are compared with lists worked out by hand or with
 * edgesPassByPass, a slow second reckoning. That reckoning and expectRoomForAll both build on
 * countMinuteByMinute, the number of periods that meet in a period's busiest minute. Random days
 * for which the slow rule finds no room are checked for a least width instead. The random days
 * come from fixed seeds, so a failing round fails again on the next run.
 */
#include "daily/SlotLayout.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>

namespace varuno::daily {
namespace {

using Periods = std::vector<Period>;
// The left and right edges of each box; both 0 for no box.
using Edges = std::vector<std::pair<long, long>>;

// Left edge and width, so the band ends at 1080. Its halves meet at 600 and its thirds at 440 and
// 760, numbers that return in the expected edges.
constexpr Band plainBand{120, 960};

// at(930, 1100) is 9:30 to 11:00.
Period at(int from, int to) {
    // 930 gives 9 * 60 + 30 = 570. Times before ten are written without a leading zero, as 0900
    // would be a malformed octal number.
    return {from / 100 * 60 + from % 100, to / 100 * 60 + to % 100};
}

Edges edgesOf(const Periods& day, Band band = plainBand) {
    Edges edges;
    for (const Placement& place : placeEverything(day, band)) {
        // Added as two zeros before the check, so that a period without a box keeps its entry and
        // the indices stay those of the day.
        auto& edge = edges.emplace_back();
        if (!place.hasBox()) continue;
        const double left = band.left + band.width * place.left();
        edge = {std::lround(left), std::lround(left + band.width * place.width())};
    }
    return edges;
}

// Starts and lengths are multiples of step, and a length of 0 can occur. The raw numbers are used
// with %, since the standard distributions may give other results with another library.
Periods randomDay(std::mt19937& random, unsigned size, unsigned minutes, int step) {
    Periods day;
    while (day.size() < size) {
        const int start = static_cast<int>(random() % minutes) / step * step;
        day.push_back({start, start + static_cast<int>(random() % 120) / step * step});
    }
    return day;
}

// Both ends of a period count as busy, except where another merely touches an end of own. For 9:00
// to 11:00, beside 9:00 to 10:00 and 10:00 to 11:00, the minute 10:00 lies inside and gives 3. For
// 9:00 to 10:00 it is the end, the later period is left out and the result is 2. A period without
// length leaves itself out, so alone it gets 0, which means no box.
int countMinuteByMinute(const Periods& day, Period own) {
    long most = 0;
    for (int minute = own.start; minute <= own.end; ++minute) {
        most = std::max(most, std::ranges::count_if(day, [&](Period other) {
                            return other.start <= minute && minute <= other.end &&
                                   !(minute == own.start && other.end == minute) &&
                                   !(minute == own.end && other.start == minute);
                        }));
    }
    return static_cast<int>(most);
}

// The rule the slow way, a pass for each length and count. Nothing for a day on which the room runs out.
std::optional<Edges> edgesPassByPass(const Periods& day) {
    Edges edges(day.size());
    const auto tryToPlace = [&](std::size_t own, int division) {
        const double width = plainBand.width / division;
        for (int column = 0; column < division; ++column) {
            const double left = plainBand.left + plainBand.width * (static_cast<double>(column) / division);
            const double x = std::round(plainBand.left + (column + 0.5) * plainBand.width / division);
            const double half = std::round(width) / 2;
            bool isTaken = false;
            for (std::size_t other = 0; other < day.size(); ++other) {
                // A period not yet placed, own included, still has the edges 0 and 0, left of the
                // band, and blocks nothing. The pixel to spare absorbs the rounding: of seven
                // columns, column 1 is recorded as 257 to 394, while column 0 is tried from 120.5
                // to 257.5 and would otherwise collide with its neighbour.
                isTaken |= day[other].overlaps(day[own]) &&
                           static_cast<double>(edges[other].first) < x + half - 1 &&
                           static_cast<double>(edges[other].second) > x - half + 1;
            }
            if (isTaken) continue;
            edges[own] = {std::lround(left), std::lround(left + plainBand.width * (1.0 / division))};
            return true;
        }
        return false;
    };
    std::vector<int> divisions;
    std::set<int, std::greater<>> lengths;
    for (const Period period : day) {
        divisions.push_back(countMinuteByMinute(day, period));
        lengths.insert(period.length());
    }
    for (const int length : lengths) {
        // The bound is read anew for each pass, because a period that fails moves on to the next
        // division and may raise it. A count of 0 is never reached, which leaves those edges at
        // zero. An empty day has no lengths, so max is not called on an empty list.
        for (int pass = 1; pass <= std::ranges::max(divisions); ++pass) {
            // At 320 columns each is 3 pixels wide, and the pixel to spare on either side leaves
            // one.
            if (pass > 320) return std::nullopt;
            for (std::size_t i = 0; i < day.size(); ++i) {
                if (day[i].length() == length && divisions[i] == pass && !tryToPlace(i, pass)) ++divisions[i];
            }
        }
    }
    return edges;
}

// A failed ASSERT leaves only this function, so the caller goes on with its next day.
void expectRoomForAll(const Periods& day, Band band) {
    const std::vector<Placement> places = placeEverything(day, band);
    for (std::size_t i = 0; i < day.size(); ++i) {
        ASSERT_EQ(places[i].hasBox(), countMinuteByMinute(day, day[i]) > 0);
        if (!places[i].hasBox()) continue;
        ASSERT_LE(places[i].column + places[i].span, places[i].division);
        for (std::size_t j = 0; j < i; ++j) {
            if (!places[j].hasBox() || !day[i].overlaps(day[j])) continue;
            // Negative for boxes that stand apart. Below a width of about 3.2 pixels the second
            // limit is the smaller: a box of 1 pixel may share at most 0.7 of it.
            const double shared =
                std::min(places[i].left() + places[i].width(), places[j].left() + places[j].width()) -
                std::max(places[i].left(), places[j].left());
            // Columns are tried in whole pixels, with one to spare.
            ASSERT_LE(shared * band.width, std::min(2.25, 0.7 * band.width * places[i].width()));
        }
    }
}

TEST(SlotLayout, PlacesTheLongestFirstInTheLeftmostFreeColumn) {
    // Edges stand in the order of the day, not of placing. In the second case both periods count
    // 2, and the longer one, from 9:30, goes first and gets the left half.
    const std::vector<std::pair<Periods, Edges>> cases{
        {{}, {}},
        {{at(900, 1000), at(930, 1100)}, {{600, 1080}, {120, 600}}},
        {{at(900, 1000), at(1000, 1100)}, {{120, 1080}, {120, 1080}}},
        {{at(900, 1100), at(900, 1000), at(1000, 1100)}, {{120, 440}, {600, 1080}, {600, 1080}}},
        {{at(900, 1000), at(900, 1000)}, {{120, 600}, {600, 1080}}},
        // A narrow box takes the whole of a wide column.
        {{at(900, 1010), at(950, 1100), at(956, 1004), at(957, 1003), at(958, 1002), at(1040, 1055)},
         {{120, 312}, {312, 504}, {504, 696}, {696, 888}, {888, 1080}, {600, 1080}}},
        // The second has to try again, which does not hold up the last.
        {{at(940, 1110), at(840, 910), at(1000, 1200), at(830, 1030), at(1130, 1200)},
         {{760, 1080}, {120, 440}, {120, 440}, {440, 760}, {600, 1080}}},
        // A gap between two neighbours is room, however narrow: the first gets a fifteenth of the band.
        {{at(1105, 1135), at(905, 1035), at(1015, 1120), at(1110, 1210), at(1120, 1220)},
         {{440, 504}, {120, 600}, {760, 1080}, {504, 696}, {120, 440}}},
        {{at(0, 2359)}, {{120, 1080}}},
        // Without length: alone, at another's end, inside another.
        {{at(900, 900), at(900, 900)}, {{0, 0}, {0, 0}}},
        {{at(900, 1000), at(1000, 1000)}, {{120, 1080}, {0, 0}}},
        {{at(900, 1000), at(930, 930)}, {{120, 600}, {600, 1080}}},
    };
    for (const auto& [day, edges] : cases) EXPECT_EQ(edgesOf(day), edges);
}

TEST(SlotLayout, GivesRoomToAPeriodWhoseNeighboursWouldFillTheBand) {
    // By the slow rule, 10:15 to 12:00 and 8:00 to 9:40 would both take the left half and 10:00 to
    // 11:30 the right. The period from 9:30 to 10:05 meets the last two and would find no gap at
    // any width.
    EXPECT_EQ(edgesOf({at(1015, 1200), at(800, 940), at(1000, 1130), at(930, 1005), at(1400, 1500)}),
              (Edges{{600, 1080}, {120, 600}, {120, 600}, {600, 1080}, {120, 1080}}));
}

TEST(SlotLayout, WidensABoxOverTheFreeLanes) {
    const Edges edges = edgesOf({at(1015, 1200), at(800, 940), at(1000, 1130), at(930, 1005), at(1400, 1600),
                                 at(1400, 1430), at(1400, 1430), at(1500, 1530), at(1545, 1700)});
    EXPECT_EQ(edges[4], std::pair(760L, 1080L));
    // From 15:00 to 15:30 only the box at 760 is in the way, so this one spans two of the three
    // lanes, 2 * 320 = 640 pixels.
    EXPECT_EQ(edges[7], std::pair(120L, 760L));
}

TEST(SlotLayout, AgreesWithTheRulePassByPassWheneverThatHasRoom) {
    std::mt19937 random(1);
    int compared = 0;
    for (unsigned round = 0; round < 400; ++round) {
        const Periods day = randomDay(random, 2 + round % 11, 400, round % 2 ? 1 : 15);
        const auto expected = edgesPassByPass(day);
        if (!expected) continue;
        ASSERT_EQ(edgesOf(day), *expected) << "round " << round;
        ++compared;
    }
    // Keeps the test from passing because nearly all days were skipped.
    EXPECT_GT(compared, 300);
}

TEST(SlotLayout, SharesTheBandFairlyWheneverTheRuleHasNoRoom) {
    std::mt19937 random(3);
    int checked = 0;
    for (unsigned round = 0; round < 500; ++round) {
        const Periods day = randomDay(random, 12, 400, 5);
        if (edgesPassByPass(day)) continue;
        int busiest = 0;
        for (const Period period : day) busiest = std::max(busiest, countMinuteByMinute(day, period));
        // If at most four periods meet anywhere in the day, no box may be narrower than a quarter
        // of the band.
        for (const Placement& place : placeEverything(day, plainBand))
            ASSERT_TRUE(!place.hasBox() || place.width() >= 1.0 / busiest) << "round " << round;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST(SlotLayout, NeverLetsTwoBoxesCoverEachOther) {
    std::mt19937 random(2);
    for (unsigned round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        expectRoomForAll(randomDay(random, 1 + round % 30, 600, round % 2 ? 1 : 15),
                         round % 3 ? plainBand : Band{123.3, 986.7});
    }
    // More at a time than the band has pixels.
    expectRoomForAll(Periods(1000, at(900, 901)), plainBand);
}

}  // namespace
}  // namespace varuno::daily
