#include "daily/BoxTexts.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "common/Palette.h"
#include "daily/BoxTimes.h"
#include "platform/Stage.h"

namespace varuno::daily {
namespace {

// In a box as wide as the band.
constexpr double nameWidth = 500;
// A name fitted to a box lower than this would be too small to read, so the box shows its times alone. A
// 15-minute box holds one; it is about the line of the smallest times.
constexpr double lowestName = 35;
// Between a name and the edges of what lies beside it.
constexpr double nameMargin = 10;
// Where the times and the square leave less room than this, the name stays in the middle.
constexpr double narrowestRoom = 50;

// From the box's left edge; the height of the times is the concern of placeTimes().
constexpr double timeInset = 5;
// Between the start and the end on one line.
constexpr const char* timesBetween = " - ";
// The digits of the app's font, round ones included, stand this share of its size tall; the rest of a line
// is its leading.
constexpr double digitsShare = 0.72;
constexpr int mostColumnsWithLargeTimes = 3;
// The share of a low box's height that its digits may take.
constexpr double mostOfALowBox = 0.9;
// Of the small size, the least that times may take to keep in their box.
constexpr double smallestTimesShare = 0.75;

std::string timeOf(const NumberOrText& hour, const NumberOrText& minute) {
    return hour.text() + ":" + minute.text();
}

}  // namespace

BoxTexts::BoxTexts(Group& list, const Context& context, double squareRoom)
    : list_(list), context_(context), grid_(context.grid), squareRoom_(squareRoom) {}

void BoxTexts::write(const DayLessonRecord& entry, const Placement& placement, const Box& box) {
    Text* name = writeName(entry.name, placement, box);
    const double widthOfName = name ? widthKeepingItsWords(*name, box) : 0;
    const std::vector<const Text*> times = writeTimes(entry.slot, placement, box, widthOfName);
    if (name) keepClear(*name, placement, box, times);
}

// Fitted to the box's height as to its width, or left out where that would be too small to read. A slot
// without length has a box of no height, which stands for a moment and keeps its name as it is.
Text* BoxTexts::writeName(const std::string& name, const Placement& placement, const Box& box) {
    Text& text = fitText(
        addText(list_, {name, grid_.at(box.centre()), context_.font(FontSize::size60), palette::white}),
        grid_, nameFit(box, nameWidth * placement.width()));
    if (box.height == 0 || text.height() >= grid_.y(lowestName)) return &text;
    text.remove();
    return nullptr;
}

// A box too short for the start above the end has them on one line, or else the start alone: when it is
// too short even for a line, or when the line would leave the name too little room to keep its words.
std::vector<const Text*> BoxTexts::writeTimes(const TimeSlot& times, const Placement& placement,
                                              const Box& box, double widthOfName) {
    const int fontSize = timesSize(placement, box);
    const std::string start = timeOf(times.hour, times.minute);
    const std::string end = timeOf(times.hour1, times.minute1);
    const std::string oneLine = start + timesBetween + end;

    Stage& stage = list_.stage();
    const double left = grid_.x(box.left + timeInset);
    const double lineRight = nameRight(box) - (widthOfName > 0 ? widthOfName + grid_.x(nameMargin) : 0);
    const PlacedTimes placed =
        placeTimes({.boxHeight = box.height,
                    .digitsHeight = digitsShare * fontSize / grid_.y(1),
                    .oneLineWidth = stage.measure(oneLine, fontSize).width / grid_.x(1),
                    .oneLineRoom = (lineRight - left) / grid_.x(1)});

    const auto write = [&](std::string_view text, double y) -> const Text* {
        return &addText(list_, {text, {left, grid_.y(box.top + y)}, fontSize, palette::white, anchor::left});
    };
    switch (placed.form) {
        case TimesForm::TwoLines: return {write(start, placed.firstY), write(end, placed.secondY)};
        case TimesForm::OneLine: return {write(oneLine, placed.firstY)};
        case TimesForm::StartAlone: return {write(start, placed.firstY)};
    }
    return {};
}

// Small in a narrow box and in one too low for the large digits, and smaller still where even the small ones
// would reach out of the box, down to a size that can still be read.
int BoxTexts::timesSize(const Placement& placement, const Box& box) const {
    const bool isNarrow = placement.division > mostColumnsWithLargeTimes * placement.span;
    const double fitting = box.height > 0 ? mostOfALowBox * grid_.y(box.height) / digitsShare
                                          : std::numeric_limits<double>::infinity();
    const int large = context_.font(FontSize::size40);
    if (!isNarrow && large <= fitting) return large;
    const int small = context_.font(FontSize::size30);
    return std::clamp(static_cast<int>(fitting), static_cast<int>(smallestTimesShare * small), small);
}

// In a narrow box the name keeps clear of the times and of the tick square, in the room that they leave.
void BoxTexts::keepClear(Text& name, const Placement& placement, const Box& box,
                         std::span<const Text* const> times) {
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
    fitText(name, grid_, nameFit(box, std::min(nameWidth * placement.width(), (right - left) / grid_.x(1))));
    name.setX((left + right) / 2);
}

// The least width at which the name, fitted as it is, would still have all its characters: below it, the
// fitting cuts its end.
double BoxTexts::widthKeepingItsWords(const Text& name, const Box& box) const {
    const double cutBelow = grid_.y(nameFit(box, 0).cutBelow);
    Stage& stage = list_.stage();
    int size = name.fontSize();
    while (size > 1 && stage.measure(name.text(), size).height >= cutBelow) --size;
    return stage.measure(name.text(), size).width;
}

// In content units: short of the box's edge and of its tick square.
double BoxTexts::nameRight(const Box& box) const {
    return grid_.x(box.right() - nameMargin) - squareRoom_;
}

FitBox BoxTexts::nameFit(const Box& box, double width) const {
    if (box.height == 0) return {.width = width};
    return {.width = width, .height = box.height, .cutBelow = std::min(FitBox{}.cutBelow, box.height)};
}

}  // namespace varuno::daily
