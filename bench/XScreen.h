// Watches the X display for the moment a window's title bar is painted.
#pragma once

#include <memory>

namespace varuno {

// For a display without a window manager, on which nothing else shows.
class XScreen {
public:
    XScreen();

    void waitUntilBlank() const { waitFor(false); }
    // In its plain blue, so not behind the loading overlay.
    void waitForTitleBar() const { waitFor(true); }

private:
    void waitFor(bool titleBar) const;

    std::shared_ptr<void> display_;
};

}  // namespace varuno
