/*
 * Builds the veils in layers: a group with a full-screen blocker, then the hourglass and a title,
 * then the two lines about waiting. The group is handed from one step to the next, so the caller
 * gets a single group that holds the whole overlay. A restart notice has only the veil and its
 * lines, and gives nothing back.
 */
#include "common/Overlays.h"

#include "common/Fitting.h"
#include "common/Frames.h"
#include "common/Texts.h"
#include "platform/Image.h"

namespace varuno {
namespace {

constexpr double titleY = 430;
// With a height of 300 it reaches from 700 to 1000, between the title at 430 and the first waiting
// line at 1200.
constexpr Point hourglassAt{540, 850};
constexpr double hourglassHeight = 300;
constexpr double firstWaitingLineY = 1200;
constexpr double lineStep = 200;
// Leaves 15 of the 1080 units free on each side.
constexpr double widestLine = 1050;

void addLine(Group& overlay, const Context& context, const Phrase& line, double y, FontSize size) {
    const Grid& grid = context.grid;
    shrinkToWidth(addText(overlay, {context.say(line), grid.at(Grid::width / 2, y), context.font(size),
                                    palette::white}),
                  grid.x(widestLine));
}

void addLines(Group& overlay, const Context& context, std::initializer_list<Phrase> lines, double y) {
    for (const Phrase& line : lines) {
        addLine(overlay, context, line, y, FontSize::size60);
        y += lineStep;
    }
}

Group& addVeil(Group& parent, const Context& context) {
    Group& overlay = parent.add();
    modalBlocker(overlay, context.grid, palette::overlayVeil);
    return overlay;
}

Group& hourglassOverlay(Group& parent, const Context& context, const Phrase& title) {
    Group& overlay = addVeil(parent, context);
    addImage(overlay, {"Sablier.png", context.grid.at(hourglassAt), {0, context.grid.y(hourglassHeight)}});
    addLine(overlay, context, title, titleY, FontSize::size80);
    return overlay;
}

Group& withWaitingLines(Group& overlay, const Context& context) {
    addLines(overlay, context, {texts::mightTakeMinutes, texts::doNotLeave}, firstWaitingLineY);
    return overlay;
}

}  // namespace

Group& updatingDataOverlay(Group& parent, const Context& context) {
    return withWaitingLines(hourglassOverlay(parent, context, texts::updatingData), context);
}

Group& loadingOverlay(Group& parent, const Context& context) {
    return withWaitingLines(shortLoadingOverlay(parent, context), context);
}

Group& shortLoadingOverlay(Group& parent, const Context& context) {
    return hourglassOverlay(parent, context, texts::loading);
}

void restartNotice(Group& parent, const Context& context, std::initializer_list<Phrase> lines) {
    // Three lines span 2 * 200 = 400, so the first stands at (1920 - 400) / 2 = 760 and the others
    // at 960 and 1160, around the middle; a single line stands at 960.
    const double height = lineStep * static_cast<double>(lines.size() - 1);
    addLines(addVeil(parent, context), context, lines, (Grid::height - height) / 2);
}

}  // namespace varuno
