/*
 * Compares the stored day with the platform's date and acts on the difference. An earlier stored
 * day leads to a rollover behind the busy overlay, a later one to an alert whose two buttons both
 * end in a restart notice. One flag for each path keeps it from being started again while it is
 * under way, and an open alert also bars a new rollover.
 */
#include "shell/DateGuard.h"

#include <utility>

#include "common/Overlays.h"
#include "shell/Texts.h"

namespace varuno::shell {

DateGuard::DateGuard(const Context& context, Group& overlays, Listeners listeners)
    : context_(context), overlays_(overlays), listeners_(std::move(listeners)) {}

bool DateGuard::checkStoredDate() {
    const StoredDayIs stored = storedDay();
    if (stored == StoredDayIs::Later) wrongDateAlert();
    if (stored == StoredDayIs::Earlier) updateWFT();
    return stored == StoredDayIs::Today;
}

StoredDayIs DateGuard::storedDay() const {
    return compareStoredDay(context_.myData.date2, context_.platform.today());
}

void DateGuard::updateWFT() {
    // The alert is tested first, so that isUpdating_ is not set when no rollover will follow to
    // reset it.
    if (windowForWrongDateOpened_ || std::exchange(isUpdating_, true)) return;
    context_.shell.behindBusyOverlay(lifetime_, [this] { renewEverythingFunction(); });
}

void DateGuard::renewEverythingFunction() {
    rollOver(context_.myData, context_.platform.today());
    context_.shell.save(rolloverFiles);
    isUpdating_ = false;
    // The alert can open while the rollover is pending; the listener is then not told.
    if (!windowForWrongDateOpened_) listeners_.onRolledOver();
}

void DateGuard::wrongDateAlert() {
    if (std::exchange(windowForWrongDateOpened_, true)) return;
    listeners_.onWrongDate();
    context_.platform.alerts().show(
        context_.alertOf(texts::warning, texts::dateWentBack, {texts::willChangeTheDate, texts::properDate}),
        lifetime_, [this](std::size_t button) { wrongDateListener(button); });
}

void DateGuard::wrongDateListener(std::size_t button) {
    // Button 0 leaves the data untouched; the other one accepts today's date and saves before its
    // notice.
    if (button == 0) return restartNotice(overlays_, context_, {texts::restartWhen, texts::dateIsRestored});
    context_.shell.behindBusyOverlay(lifetime_, [this] {
        acceptProperDate(context_.myData, context_.platform.today());
        context_.shell.save(rolloverFiles);
    });
    restartNotice(overlays_, context_, {texts::restart});
}

}  // namespace varuno::shell
