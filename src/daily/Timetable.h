// One day's time slots as coloured boxes on a grid of hours; today's can be ticked.
#pragma once

#include <vector>

#include "daily/BoxTexts.h"
#include "daily/PageList.h"
#include "daily/Period.h"
#include "daily/TickSquares.h"

namespace varuno::daily {

class Timetable : public View {
public:
    Timetable(Group& page, const Context& context, Day day, const TickListener& onTick);

    void showTicks() { squares_.showTicks(); }

private:
    struct Slot {
        DayLessonRecord* entry;
        Colour colour;
        Placement placement{};
    };

    std::vector<Slot> layOut();
    void drawHours(const std::vector<Slot>& slots);
    // Gives the bottom of the lowest.
    double drawBoxes(std::vector<Slot> slots);
    void drawBox(const Slot& slot, const Box& box);
    double yOf(int minutes) const;

    Day day_;
    PageList& scrollView_;
    TickSquares& squares_;
    BoxTexts boxTexts_;
    int hMmin_ = 0;
};

}  // namespace varuno::daily
