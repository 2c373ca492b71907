// The tick squares of today's entries, each with a mark while its entry is ticked.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/View.h"
#include "platform/LazyRows.h"

namespace varuno::daily {

// In design units.
struct TickSquaresLook {
    // Of the outline and of the corners' radius.
    static constexpr double shareOfTheSide = 1 / 8.0;

    double side = 0;
    double markSide = 0;
    // A touch on the squares counts for those whose centre is nearer than this, each way.
    Size reach{};

    // From the centre to the outer edge of the outline.
    double halfOuterSide() const { return side * (1 + shareOfTheSide) / 2; }
};

// Called as a touch begins, with the number of the nearest entry within reach, if any.
using TickListener = std::function<void(std::optional<SerialNumber>)>;

class TickSquares : public View {
public:
    TickSquares(Group& list, const Context& context, const TickSquaresLook& look, TickListener onTick);

    // In design units.
    void addSquare(Point centre, SerialNumber numero);
    // After a tick, on whichever page.
    void showTicks() { rows_.drawAgain(); }

private:
    struct Square {
        Point centre;
        SerialNumber numero;
    };

    void draw(Group& row, const Square& square);
    bool onCircleTouch(const Touch& touch) const;
    std::optional<SerialNumber> nearestTo(Point point) const;

    TickSquaresLook look_;
    TickListener onTick_;
    std::vector<Square> objectGrid_;
    LazyRows& rows_;
};

}  // namespace varuno::daily
