// The phone, as the app sees it.
#pragma once

#include <string>
#include <string_view>

#include "platform/Alerts.h"
#include "platform/Background.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Documents.h"
#include "platform/Sharing.h"
#include "platform/Stage.h"

namespace varuno {

// What differs between a real device and one played by a test.
struct Device {
    Display display;
    Clock& clock;
    Documents& documents;
    // The store that the build targets.
    std::string storeName;
};

class Platform {
public:
    // Opens the window.
    Platform(const Device& device, std::string_view title)
        : device_(device), stage_(device.display, device.clock, title), alerts_(stage_), sharing_(stage_) {}

    Stage& stage() { return stage_; }
    Background& background() { return background_; }
    Alerts& alerts() { return alerts_; }
    Sharing& sharing() { return sharing_; }
    Documents& documents() const { return device_.documents; }
    DateParts today() const { return device_.clock.today(); }
    const std::string& storeName() const { return device_.storeName; }

private:
    // Last to go, so that the app's jobs are done before anything else of the phone ends.
    Background background_;
    Device device_;
    Stage stage_;
    Alerts alerts_;
    Sharing sharing_;
};

}  // namespace varuno
