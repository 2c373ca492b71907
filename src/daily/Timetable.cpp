#include "daily/Timetable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "common/Fitting.h"
#include "common/Palette.h"
#include "daily/BoxTimes.h"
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
// In a box as wide as the band.
constexpr double nameWidth = 500;
// From the box's left edge; the height of the times is the concern of placeTimes().
constexpr double timeInset = 5;
// Between the start and the end on one line.
constexpr const char* timesBetween = " - ";
constexpr int mostColumnsWithLargeTimes = 3;

constexpr double squareInset = 50;
constexpr TickSquaresLook squaresLook{.side = 60, .markSide = 80, .reach = {30, 30}};
// Between a name and the edges of what lies beside it.
constexpr double nameMargin = 10;
// Where the times and the square leave less room than this, the name stays in the middle.
constexpr double narrowestRoom = 50;

Period periodOf(const DayLessonRecord& entry) {
    return {entry.slot.start(), entry.slot.end()};
}

void noteCounts(DayWorkRecord& list, const OverlapCounts& counts) {
    forEachEntry(list, [&](DayLessonRecord& entry) {
        if (!entry.hasSlot()) return;
        entry.division = counts.during(periodOf(entry));
        entry.placed = false;
    });
}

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
      squares_(scrollView_.content().add<TickSquares>(context, squaresLook, onTick)) {
    std::vector<Slot> slots = layOut();
    if (!slots.empty()) drawHours(slots);
    const double lastElementY = drawBoxes(std::move(slots));
    squares_.toFront();
    scrollView_.laySwipeSurface(day == Day::Today ? HomeScreen::TodayView : HomeScreen::TomorrowView, 0,
                                std::max(lastElementY + roomBelowTheBoxes, planningListHeight));
}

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

// The shortest come last, since their texts reach beyond them.
double Timetable::drawBoxes(std::vector<Slot> slots) {
    std::erase_if(slots, [](const Slot& slot) { return !slot.placement.hasBox(); });
    std::ranges::stable_sort(slots, {}, [](const Slot& slot) {
        return std::pair(-periodOf(*slot.entry).length(), slot.placement.division);
    });
    double lowest = 0;
    for (const Slot& slot : slots) {
        const Period period = periodOf(*slot.entry);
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
    Group& list = scrollView_.content();
    const Point centre = grid_.at(box.centre());
    addRectangle(
        list, {centre, grid_.size(box.size()), slot.colour.withAlpha(boxOpacity), {}, grid_.y(cornerRadius)});
    Text& name = fitText(addText(list, {slot.entry->name, centre, font(FontSize::size60), palette::white}),
                         grid_, {nameWidth * slot.placement.width()});
    keepClear(name, slot, box, writeTimes(slot, box, name.width()));
}

// A box too short for the start above the end has them on one line, or else the start alone: when it is
// too short even for a line, or when the line would leave the name less than half the width it has.
std::vector<const Text*> Timetable::writeTimes(const Slot& slot, const Box& box, double widthOfName) {
    const bool isNarrow = slot.placement.division > mostColumnsWithLargeTimes * slot.placement.span;
    const int fontSize = font(isNarrow ? FontSize::size30 : FontSize::size40);
    const TimeSlot& times = slot.entry->slot;
    const std::string start = times.hour.text() + ":" + times.minute.text();
    const std::string end = times.hour1.text() + ":" + times.minute1.text();
    const std::string oneLine = start + timesBetween + end;

    const double left = grid_.x(box.left + timeInset);
    const double roomForName = std::max(widthOfName / 2, grid_.x(narrowestRoom));
    const double lineRight = nameRight(box) - roomForName - grid_.x(nameMargin);
    const Size line = stage().measure(oneLine, fontSize);
    const PlacedTimes placed = placeTimes({.boxHeight = box.height,
                                           .lineHeight = line.height / grid_.y(1),
                                           .oneLineWidth = line.width / grid_.x(1),
                                           .oneLineRoom = (lineRight - left) / grid_.x(1)});

    const auto write = [&](std::string_view text, double y) -> const Text* {
        return &addText(scrollView_.content(),
                        {text, {left, grid_.y(box.top + y)}, fontSize, palette::white, anchor::left});
    };
    switch (placed.form) {
        case TimesForm::TwoLines: return {write(start, placed.firstY), write(end, placed.secondY)};
        case TimesForm::OneLine: return {write(oneLine, placed.firstY)};
        case TimesForm::StartAlone: return {write(start, placed.firstY)};
    }
    return {};
}

// In a narrow box the name keeps clear of the times and of the tick square, in the room that they leave.
void Timetable::keepClear(Text& name, const Slot& slot, const Box& box, std::span<const Text* const> times) {
    const double margin = grid_.x(nameMargin);
    double left = grid_.x(box.left) + margin;
    const double right = nameRight(box);
    for (const Text* time : times) {
        const Box bounds = time->bounds();
        if (bounds.top < name.bounds().bottom() && name.bounds().top < bounds.bottom())
            left = std::max(left, bounds.right() + margin);
    }
    const Box bounds = name.bounds();
    if ((bounds.left >= left && bounds.right() <= right) || right - left < grid_.x(narrowestRoom)) return;
    fitText(name, grid_, {std::min(nameWidth * slot.placement.width(), (right - left) / grid_.x(1))});
    name.setX((left + right) / 2);
}

// In content units: short of the box's edge and of its tick square.
double Timetable::nameRight(const Box& box) const {
    double right = grid_.x(box.right()) - grid_.x(nameMargin);
    if (day_ == Day::Today) right -= grid_.x(squareInset) + grid_.y(squaresLook.halfOuterSide());
    return right;
}

double Timetable::yOf(int minutes) const {
    return firstLineY + minuteHeight * (minutes - hMmin_ * minutesPerHour);
}

}  // namespace varuno::daily
