/*
 * Lays a yellow strip below the planning list and puts three keys on it, two that choose a day and
 * one that leads to the editor. The constructor makes each through addKey, which compares the
 * key's target with the mode that the bar was given and attaches a release handler only where they
 * differ. A release changes nothing here: the target goes to the listener. relabel writes new
 * texts into the same buttons, so positions and colours stay as built.
 */
#include "daily/PlanningBottomBar.h"

#include <utility>

#include "common/Palette.h"
#include "daily/Texts.h"

namespace varuno::daily {

struct PlanningBottomBar::Key {
    Phrase label;
    double left;
    double width;
};

namespace {

// The band goes on below the safe area.
constexpr double bandHeight = 200;
constexpr double keyHeight = 100;
constexpr double dayKeyWidth = 345;
// Side by side the three keys take 345 + 345 + 390 = 1080 units.
constexpr double addTimeKeyWidth = 390;

}  // namespace

PlanningBottomBar::PlanningBottomBar(Group& page, const Context& context, PlanningMode mode,
                                     ModeListener onSwitch)
    : View(page, context), mode_(mode), onSwitch_(std::move(onSwitch)) {
    addRectangle(*this, grid_.band(planningListHeight, planningListHeight + bandHeight), palette::yellow);
    constexpr FontSize size = FontSize::sizeForTodTomPlanning;
    // The day keys keep the face, so Tomorrow pressed in today's editor leads to tomorrow's
    // editor, not to its timetable.
    todayButton_ = addKey({texts::today, 0, dayKeyWidth}, size, {Day::Today, mode.face});
    tomorrowButton_ = addKey({texts::tomorrow, dayKeyWidth, dayKeyWidth}, size, {Day::Tomorrow, mode.face});
    // Keeps the day and changes the face. In an editor this target equals the mode, as does that
    // day's key, so two keys are red there and one on a timetable.
    addTimeButton_ = addKey({texts::addTime, 2 * dayKeyWidth, addTimeKeyWidth}, addTimeFont(size),
                            {mode.day, Face::Create});
}

void PlanningBottomBar::relabel() {
    todayButton_->label().setText(say(texts::today));
    tomorrowButton_->label().setText(say(texts::tomorrow));
    addTimeButton_->label().setText(say(texts::addTime));
    addTimeButton_->label().setFontSize(font(addTimeFont(FontSize::size60)));
}

// A key that leads to the mode on show does nothing, and says so in red.
Button& PlanningBottomBar::addKey(const Key& key, FontSize size, PlanningMode target) {
    const Box box = grid_.box({key.left, planningListHeight, key.width, keyHeight});
    Button& button = addShapeButton(*this, {.shape = {box.centre(), box.size(), palette::yellow},
                                            .pressedFill = palette::yellow,
                                            .label = say(key.label),
                                            .fontSize = font(size),
                                            .labelColour = target == mode_ ? palette::red : palette::white});
    if (target != mode_) button.onRelease([this, target] { onSwitch_(target); });
    return button;
}

FontSize PlanningBottomBar::addTimeFont(FontSize inEnglish) const {
    return myData_.work.language() == Language::French ? FontSize::sizeForAddTime : inEnglish;
}

}  // namespace varuno::daily
