// Runs an app on the desktop: the real clock, the user's documents folder and the event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Alerts.h"
#include "platform/Platform.h"

namespace varuno {

struct DesktopApp {
    // Names the documents folder and the desktop entry.
    std::string name;
    std::string title;
    std::string storeName;
    // Shown instead of the app while another copy runs, since two would overwrite each other's data.
    Alert alreadyOpen;
    // Makes the app, which lives until the window is closed.
    std::function<std::shared_ptr<void>(Platform&)> start;
};

// Gives the exit status of the process.
int runOnDesktop(char* program, const DesktopApp& app);

}  // namespace varuno
