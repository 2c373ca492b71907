// Keeps the revision lists on today's date: rolls them forward, or stops the app when the date went back.
#pragma once

#include "common/Context.h"
#include "store/Rollover.h"

namespace varuno::shell {

class DateGuard {
public:
    struct Listeners {
        Action onRolledOver;
        Action onWrongDate;
    };

    DateGuard(const Context& context, Group& overlays, Listeners listeners);

    // True when the stored day is today.
    bool checkStoredDate();
    StoredDayIs storedDay() const;

    // The rollover, behind the busy overlay. One that is already pending does the work of both.
    void updateWFT();
    bool isUpdating() const { return isUpdating_; }

    void wrongDateAlert();
    // The alert closes only by a button, and both buttons stop the app for the rest of the run.
    bool windowForWrongDateOpened() const { return windowForWrongDateOpened_; }

private:
    void renewEverythingFunction();
    void wrongDateListener(std::size_t button);

    const Context& context_;
    Group& overlays_;
    Listeners listeners_;
    Lifetime lifetime_;
    bool isUpdating_ = false;
    bool windowForWrongDateOpened_ = false;
};

}  // namespace varuno::shell
