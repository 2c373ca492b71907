#include "daily/BoxTexts.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/Palette.h"
#include "daily/BoxTimes.h"
#include "platform/Stage.h"

namespace varuno::daily {
namespace {

// In a box as wide as the band.
constexpr double nameWidth = 500;
// Between a name and the edges of what lies beside it.
constexpr double nameMargin = 10;
// Where the times and the square leave less room than this, the name stays in the middle.
constexpr double narrowestRoom = 50;

// From the box's left edge; the height of the times is the concern of placeTimes().
constexpr double timeInset = 5;
// Between the start and the end on one line.
constexpr const char* timesBetween = " - ";
constexpr int mostColumnsWithLargeTimes = 3;
// The share of a low box's height that its digits may take.
constexpr double mostOfALowBox = 0.9;
// Of the small size of the times, the least at which a time or a name can still be read: below it, a name
// is left out, and times keep this size.
constexpr double smallestShare = 0.75;

std::string timeOf(const NumberOrText& hour, const NumberOrText& minute) {
    return hour.text() + ":" + minute.text();
}

// In design units: a name lower than this that is still too wide loses its end rather than shrinking
// further, and in a low box it is as low as the box.
double cutBelow(const Box& box) {
    return box.height > 0 ? std::min(FitBox{}.cutBelow, box.height) : FitBox{}.cutBelow;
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
    Text& text =
        addText(list_, {name, grid_.at(box.centre()), context_.font(FontSize::size60), palette::white});
    if (fitName(text, box, nameWidth * placement.width())) return &text;
    text.remove();
    return nullptr;
}

// Fitted by its line, or in a box too low for the line of the smallest size that can be read, at that size
// and by what is drawn of it, in the middle of the box: the rest of its line is empty. Tells whether that
// fits the box. `width` in design units.
bool BoxTexts::fitName(Text& name, const Box& box, double width) const {
    const std::string whole = name.text();
    fitText(name, grid_, nameFit(box, width));
    if (box.height == 0 || name.fontSize() >= smallestSize()) return true;
    name.setText(whole);
    name.setFontSize(smallestSize());
    name.cutToWidth(grid_.x(width));
    const Stage::Drawn drawn = list_.stage().drawn(name.text(), name.fontSize());
    name.setY(grid_.y(box.centre().y) + name.height() / 2 - drawn.top - drawn.height / 2);
    return drawn.height <= grid_.y(box.height);
}

// A box too short for the start above the end has them on one line, or else the start alone: when it is
// too short even for a line, or when the line would leave the name too little room to keep its words.
std::vector<const Text*> BoxTexts::writeTimes(const TimeSlot& times, const Placement& placement,
                                              const Box& box, double widthOfName) {
    const std::string start = timeOf(times.hour, times.minute);
    const std::string end = timeOf(times.hour1, times.minute1);
    const std::string oneLine = start + timesBetween + end;
    const auto [fontSize, placed] = sizeTimes(placement, box, oneLine, widthOfName);
    const auto write = [&](std::string_view text, double y) { return writeTime(text, fontSize, box, y); };
    switch (placed.form) {
        case TimesForm::TwoLines: return {write(start, placed.firstY), write(end, placed.secondY)};
        case TimesForm::OneLine: return {write(oneLine, placed.firstY)};
        case TimesForm::StartAlone: break;
    }
    return {write(start, placed.firstY)};
}

// Where the large digits would touch on two lines and have no room on one, the small ones may still show
// both times.
BoxTexts::SizedTimes BoxTexts::sizeTimes(const Placement& placement, const Box& box,
                                         const std::string& oneLine, double widthOfName) const {
    const int size = timesSize(placement, box);
    const PlacedTimes placed = placeTimes(roomOfTimes(box, size, oneLine, widthOfName));
    const int small = context_.font(FontSize::size30);
    if (placed.form != TimesForm::StartAlone || size <= small) return {size, placed};
    const PlacedTimes smaller = placeTimes(roomOfTimes(box, small, oneLine, widthOfName));
    return smaller.form == TimesForm::StartAlone ? SizedTimes{size, placed} : SizedTimes{small, smaller};
}

// The line of times leaves the name the width at which it keeps its words, and no less than the least
// room that a name is moved into.
TimesRoom BoxTexts::roomOfTimes(const Box& box, int fontSize, const std::string& oneLine,
                                double widthOfName) const {
    const double forName =
        widthOfName > 0 ? std::max(widthOfName, grid_.x(narrowestRoom)) + grid_.x(nameMargin) : 0;
    Stage& stage = list_.stage();
    return {.boxHeight = box.height,
            .digitsHeight = stage.digits(fontSize).height / grid_.y(1),
            .oneLineWidth = stage.measure(oneLine, fontSize).width / grid_.x(1),
            .oneLineRoom = (nameRight(box) - forName - grid_.x(box.left + timeInset)) / grid_.x(1)};
}

// `y` from the box's top, in design units.
const Text* BoxTexts::writeTime(std::string_view text, int fontSize, const Box& box, double y) {
    const Point at{grid_.x(box.left + timeInset), grid_.y(box.top + y)};
    return &addText(list_, {text, at, fontSize, palette::white, anchor::left});
}

// Small in a narrow box and in one too low for the large digits, and smaller still where even the small ones
// would reach out of the box, down to a size that can still be read.
int BoxTexts::timesSize(const Placement& placement, const Box& box) const {
    const bool isNarrow = placement.division > mostColumnsWithLargeTimes * placement.span;
    const int large = context_.font(FontSize::size40);
    if (!isNarrow && digitsFit(large, box)) return large;
    int size = context_.font(FontSize::size30);
    while (size > smallestSize() && !digitsFit(size, box)) --size;
    return size;
}

bool BoxTexts::digitsFit(int fontSize, const Box& box) const {
    return box.height == 0 || list_.stage().digits(fontSize).height <= mostOfALowBox * grid_.y(box.height);
}

int BoxTexts::smallestSize() const {
    return static_cast<int>(smallestShare * context_.font(FontSize::size30));
}

// In a narrow box the name keeps clear of the times and of the tick square, in the room that they leave.
void BoxTexts::keepClear(Text& name, const Placement& placement, const Box& box,
                         std::span<const Text* const> times) {
    const double left = leftOfName(name, box, times);
    const double right = nameRight(box);
    const Box bounds = name.bounds();
    if ((bounds.left >= left && bounds.right() <= right) || right - left < grid_.x(narrowestRoom)) return;
    fitName(name, box, std::min(nameWidth * placement.width(), (right - left) / grid_.x(1)));
    name.setX((left + right) / 2);
}

// In content units: clear of the box's left edge and of the times beside the name.
double BoxTexts::leftOfName(const Text& name, const Box& box, std::span<const Text* const> times) const {
    const double margin = grid_.x(nameMargin);
    double left = grid_.x(box.left) + margin;
    for (const Text* time : times) {
        const Box bounds = time->bounds();
        if (bounds.top < name.bounds().bottom() && name.bounds().top < bounds.bottom())
            left = std::max(left, bounds.right() + margin);
    }
    return left;
}

// The least width at which the name, fitted as it is, would still have all its characters: below it, the
// fitting cuts its end.
double BoxTexts::widthKeepingItsWords(const Text& name, const Box& box) const {
    const double lowest = grid_.y(cutBelow(box));
    Stage& stage = list_.stage();
    int size = name.fontSize();
    while (size > smallestSize() && stage.measure(name.text(), size).height >= lowest) --size;
    return stage.measure(name.text(), size).width;
}

// In content units: short of the box's edge and of its tick square.
double BoxTexts::nameRight(const Box& box) const {
    return grid_.x(box.right() - nameMargin) - squareRoom_;
}

FitBox BoxTexts::nameFit(const Box& box, double width) const {
    if (box.height == 0) return {.width = width};
    return {.width = width, .height = box.height, .cutBelow = cutBelow(box)};
}

}  // namespace varuno::daily
