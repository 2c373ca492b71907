#include "daily/SlotLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "daily/Lanes.h"
#include "daily/OverlapCounts.h"

namespace varuno::daily {
namespace {

// A box may reach this far into a column without taking it, as both are rounded to whole pixels.
constexpr double tolerance = 1;
// Anything narrower would slip through the tolerance.
constexpr double narrowestColumn = 3;

struct PlacedBox {
    Period period;
    double xB;
    double xE;
};

// The boxes placed so far, and the room that they leave.
class Columns {
public:
    explicit Columns(Band band) : band_(band) {}

    // The leftmost free column of the smallest division, from this one on, that has any.
    std::optional<Placement> findRoom(Period period, int division) const {
        const std::vector<PlacedBox> listOfX = neighboursOf(period);
        for (; band_.width / division >= narrowestColumn; ++division) {
            if (const auto column = freeColumn(listOfX, division)) return Placement{division, *column};
        }
        return std::nullopt;
    }

    void take(Period period, Placement place) {
        const double left = band_.left + band_.width * place.left();
        const PlacedBox box{period, std::round(left), std::round(left + band_.width * place.width())};
        alreadyPlaced_.insert(std::ranges::upper_bound(alreadyPlaced_, box.xB, {}, &PlacedBox::xB), box);
    }

private:
    std::vector<PlacedBox> neighboursOf(Period period) const {
        std::vector<PlacedBox> neighbours;
        std::ranges::copy_if(alreadyPlaced_, std::back_inserter(neighbours),
                             [&](const PlacedBox& box) { return box.period.overlaps(period); });
        return neighbours;
    }

    std::optional<int> freeColumn(const std::vector<PlacedBox>& listOfX, int division) const {
        const double halfWidth = std::round(band_.width / division) / 2;
        double takenUpTo = -std::numeric_limits<double>::infinity();
        auto next = listOfX.begin();
        for (int column = 0; column < division; ++column) {
            const double x = std::round(band_.left + (column + 0.5) * band_.width / division);
            for (; next != listOfX.end() && next->xB < x + halfWidth - tolerance; ++next) {
                takenUpTo = std::max(takenUpTo, next->xE);
            }
            if (takenUpTo <= x - halfWidth + tolerance) return column;
        }
        return std::nullopt;
    }

    Band band_;
    // From left to right.
    std::vector<PlacedBox> alreadyPlaced_;
};

// Periods take their turn by length, the longest first, then by division, then in the order of the day.
struct Turn {
    int length;
    int division;
    std::size_t index;

    bool operator<(const Turn& other) const {
        return std::tie(other.length, division, index) < std::tie(length, other.division, other.index);
    }
};

std::optional<std::vector<Placement>> placeInColumns(std::span<const Period> periods, std::set<Turn> turns,
                                                     Band band) {
    std::vector<Placement> placements(periods.size());
    Columns columns(band);
    while (!turns.empty()) {
        const auto [length, division, index] = turns.extract(turns.begin()).value();
        const std::optional<Placement> room = columns.findRoom(periods[index], division);
        if (!room) return std::nullopt;
        if (room->division == division) {
            columns.take(periods[index], placements[index] = *room);
        } else {
            turns.insert({length, room->division, index});
        }
    }
    return placements;
}

}  // namespace

std::vector<Placement> placeEverything(std::span<const Period> periods, Band band) {
    const OverlapCounts counts(periods);
    std::set<Turn> turns;
    std::vector<std::size_t> boxed;
    for (std::size_t index = 0; index < periods.size(); ++index) {
        const int division = counts.during(periods[index]);
        if (division == 0) continue;
        turns.insert({periods[index].length(), division, index});
        boxed.push_back(index);
    }
    auto inColumns = placeInColumns(periods, std::move(turns), band);
    return inColumns ? std::move(*inColumns) : placeInLanes(periods, std::move(boxed));
}

}  // namespace varuno::daily
