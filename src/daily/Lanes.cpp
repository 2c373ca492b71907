/*
 * Sorts the boxed periods by time and cuts them into runs that share no time with each other. Each
 * run is laid out by itself, so a crowded morning does not narrow the boxes of the afternoon.
 */
#include "daily/Lanes.h"

#include <algorithm>
#include <utility>

namespace varuno::daily {
namespace {

// In order of time.
using Lane = std::vector<Period>;

bool isFree(const Lane& lane, Period period) {
    // A lane's periods follow one another, so their ends are in order too. The search skips those
    // that have ended by the start; of the rest only the first needs a test, as the others start
    // later still.
    const auto next = std::ranges::upper_bound(lane, period.start, {}, &Period::end);
    return next == lane.end() || !next->overlaps(period);
}

int enterFirstFreeLane(std::vector<Lane>& lanes, Period period) {
    // back() needs a lane with a period in it, which holds because a new lane is filled at once. A
    // period that starts just as the last one ends shares its lane.
    auto lane =
        std::ranges::find_if(lanes, [&](const Lane& each) { return each.back().end <= period.start; });
    if (lane == lanes.end()) lane = lanes.emplace(lane);
    lane->push_back(period);
    return static_cast<int>(lane - lanes.begin());
}

void placeRun(std::span<const Period> periods, std::span<const std::size_t> run,
              std::vector<Placement>& placements) {
    std::vector<Lane> lanes;
    for (const std::size_t index : run) placements[index].column = enterFirstFreeLane(lanes, periods[index]);
    // A second pass, since widening needs the final number of lanes and all their periods. With
    // two periods from 9:00 to 10:00, one from 9:00 to 12:00 and one from 10:00 to 12:00, the last
    // enters the first lane and widens over the second, but stops at the third.
    for (const std::size_t index : run) {
        auto& [division, column, span] = placements[index];
        division = static_cast<int>(lanes.size());
        while (column + span < division && isFree(lanes[column + span], periods[index])) ++span;
    }
}

// Up to the first period that starts when all those before it have ended.
std::size_t lengthOfFirstRun(std::span<const Period> periods, std::span<const std::size_t> byTime) {
    std::size_t length = 1;
    // The latest end so far counts, not that of the previous period: after 9:00 to 12:00 and 9:10
    // to 9:20, one at 10:00 still belongs to the run. Needs at least one period.
    for (int end = periods[byTime[0]].end; length < byTime.size() && periods[byTime[length]].start < end;
         ++length) {
        end = std::max(end, periods[byTime[length]].end);
    }
    return length;
}

}  // namespace

std::vector<Placement> placeInLanes(std::span<const Period> periods, std::vector<std::size_t> boxed) {
    std::ranges::stable_sort(
        boxed, {}, [&](std::size_t index) { return std::pair(periods[index].start, periods[index].end); });
    std::vector<Placement> placements(periods.size());
    for (std::span<const std::size_t> rest = boxed; !rest.empty();) {
        const std::size_t length = lengthOfFirstRun(periods, rest);
        placeRun(periods, rest.first(length), placements);
        rest = rest.subspan(length);
    }
    return placements;
}

}  // namespace varuno::daily
