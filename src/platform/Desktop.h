// Runs an app on the desktop: the real clock, the user's documents folder and the event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Alerts.h"
#include "platform/Platform.h"

namespace varuno {

struct DesktopApp {
    // Makes the app, which lives until the window is closed.
    using Start = std::function<std::shared_ptr<void>(Platform&)>;

    // Names the documents folder and the desktop entry.
    std::string name;
    std::string title;
    std::string storeName;
    // Shown instead of the app while another copy runs, since two would overwrite each other's data.
    Alert alreadyOpen;
    // Runs on a thread of its own while Qt and the window start, so it may use the documents alone; what it
    // gives then starts the app in the window.
    std::function<Start(Documents&)> prepare;
};

// Gives the exit status of the process.
int runOnDesktop(char* program, const DesktopApp& app);

}  // namespace varuno
