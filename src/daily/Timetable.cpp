/*
 * Lays one day's slotted entries out as boxes on a vertical axis of time. The constructor runs the
 * steps in a needed order: layOut gathers the shown entries and their placements, drawHours fixes
 * the first hour that yOf measures from, and drawBoxes then paints boxes, texts and tick squares.
 * Each gathered slot points at a record inside myData_, and layOut also writes its results back
 * into those records. The lowest box then decides how far the page scrolls.
 */
#include "daily/Timetable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/Palette.h"
#include "daily/OverlapCounts.h"
#include "daily/PlanningMode.h"
#include "daily/ShownEntries.h"
#include "daily/SlotLayout.h"
#include "platform/Shape.h"

namespace varuno::daily {
namespace {

constexpr int minutesPerHour = 60;
constexpr double firstLineY = 425;
constexpr double minuteHeight = 2.5;
constexpr double lineX = 600;
constexpr Size lineSize{980, 5};
constexpr double hourLabelX = 50;
constexpr double roomBelowTheBoxes = 70;

constexpr double bandLeft = 120;
constexpr double bandWidth = 960;
constexpr double cornerRadius = 12;
constexpr double boxOpacity = 0.95;

constexpr double squareInset = 50;
constexpr TickSquaresLook squaresLook{.side = 60, .markSide = 80, .reach = {30, 30}};

Period periodOf(const DayLessonRecord& entry) {
    return {entry.slot.start(), entry.slot.end()};
}

// Works on the day's list, not on the gathered slots, so a slotted entry that isn't shown also
// gets a fresh division.
void noteCounts(DayWorkRecord& list, const OverlapCounts& counts) {
    forEachEntry(list, [&](DayLessonRecord& entry) {
        if (!entry.hasSlot()) return;
        entry.division = counts.during(periodOf(entry));
        entry.placed = false;
    });
}

// An entry without a box keeps the division that noteCounts gave it, so noteCounts has to run
// first; after this step it would overwrite the placement's division.
void notePlacement(DayLessonRecord& entry, Placement placement) {
    if (!placement.hasBox()) return;
    entry.division = placement.division;
    entry.numberOfMinutes = periodOf(entry).length();
    entry.place = 1;
}

}  // namespace

Timetable::Timetable(Group& page, const Context& context, Day day, const TickListener& onTick)
    : View(page, context),
      day_(day),
      scrollView_(add<PageList>(context, planningListHeight)),
      squares_(scrollView_.content().add<TickSquares>(context, squaresLook, onTick)),
      boxTexts_(scrollView_.content(), context,
                day == Day::Today ? grid_.x(squareInset) + grid_.y(squaresLook.halfOuterSide()) : 0) {
    std::vector<Slot> slots = layOut();
    // The minimum of an empty range is undefined, so an empty day skips the hours and hMmin_ stays
    // 0.
    if (!slots.empty()) drawHours(slots);
    const double lastElementY = drawBoxes(std::move(slots));
    // The squares' group joined the content before the lines and boxes, which would otherwise
    // cover it.
    squares_.toFront();
    scrollView_.laySwipeSurface(day == Day::Today ? HomeScreen::TodayView : HomeScreen::TomorrowView, 0,
                                std::max(lastElementY + roomBelowTheBoxes, planningListHeight));
}

// slots and periods grow together, so placements[i] belongs to slots[i]; a filter added to one
// must apply to both.
std::vector<Timetable::Slot> Timetable::layOut() {
    std::vector<Slot> slots;
    std::vector<Period> periods;
    for (DayTopicRecord& topic : myData_.workFor(day_).topic) {
        for (DayLessonRecord& entry : topic.lessons) {
            if (!entry.hasSlot() || !isShownOn(day_, entry)) continue;
            slots.push_back({&entry, colourOf(topic.colour)});
            periods.push_back(periodOf(entry));
        }
    }
    noteCounts(myData_.workFor(day_), OverlapCounts(periods));
    const auto placements = placeEverything(periods, {grid_.x(bandLeft), grid_.x(bandWidth)});
    for (std::size_t i = 0; i < slots.size(); ++i)
        notePlacement(*slots[i].entry, slots[i].placement = placements[i]);
    return slots;
}

// Whole hours come from integer division. Slots from 8:30 (510) to 10:15 (615) give lines for 8, 9
// and 10, and the last box reaches a little below the last line.
void Timetable::drawHours(const std::vector<Slot>& slots) {
    const auto start = [](const Slot& slot) { return slot.entry->slot.start(); };
    const auto end = [](const Slot& slot) { return slot.entry->slot.end(); };
    hMmin_ = start(std::ranges::min(slots, {}, start)) / minutesPerHour;
    const int hMax = end(std::ranges::max(slots, {}, end)) / minutesPerHour;
    for (int hour = hMmin_; hour <= hMax; ++hour) {
        const double y = yOf(hour * minutesPerHour);
        addRectangle(scrollView_.content(), {grid_.at(lineX, y), grid_.size(lineSize), palette::hourGrey});
        addText(scrollView_.content(), {std::to_string(hour) + ":00", grid_.at(hourLabelX, y),
                                        font(FontSize::size40), palette::hourGrey});
    }
}

// The shortest come last, in front of any longer one that they overlap.
double Timetable::drawBoxes(std::vector<Slot> slots) {
    std::erase_if(slots, [](const Slot& slot) { return !slot.placement.hasBox(); });
    // The negated length puts the longest first, while equal lengths still go by rising division.
    // Slots equal in both keep the order of the list.
    std::ranges::stable_sort(slots, {}, [](const Slot& slot) {
        return std::pair(-periodOf(*slot.entry).length(), slot.placement.division);
    });
    double lowest = 0;
    for (const Slot& slot : slots) {
        const Period period = periodOf(*slot.entry);
        // left() and width() count as fractions of the band: 0.5 and 0.5 give a box from 120 + 480
        // = 600 that is 480 wide. Ninety minutes make it 225 high.
        const Box box{bandLeft + bandWidth * slot.placement.left(), yOf(period.start),
                      bandWidth * slot.placement.width(), minuteHeight * period.length()};
        drawBox(slot, box);
        if (day_ == Day::Today)
            squares_.addSquare({box.right() - squareInset, box.centre().y}, slot.entry->number);
        lowest = std::max(lowest, box.bottom());
    }
    return lowest;
}

void Timetable::drawBox(const Slot& slot, const Box& box) {
    addRectangle(scrollView_.content(), {grid_.at(box.centre()),
                                         grid_.size(box.size()),
                                         slot.colour.withAlpha(boxOpacity),
                                         {},
                                         grid_.y(cornerRadius)});
    boxTexts_.write(*slot.entry, slot.placement, box);
}

// Right only once drawHours has set hMmin_. With a first hour of 8, 8:30 lies at 425 + 2.5 * (510
// - 480) = 500.
double Timetable::yOf(int minutes) const {
    return firstLineY + minuteHeight * (minutes - hMmin_ * minutesPerHour);
}

}  // namespace varuno::daily
