// Watches the X display for the moment a window's title bar is painted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace varuno {

// For a display without a window manager, on which nothing else shows.
class XScreen {
public:
    XScreen();

    void waitUntilBlank() const { waitFor(false); }
    // In its plain blue, so not behind the loading overlay.
    void waitForTitleBar() const { waitFor(true); }

    struct Pixel {
        int x = 0;
        int y = 0;
    };
    // The colours, as 0xRRGGBB, at those pixels of the screen's area that starts at `origin`; empty when the
    // area cannot be read.
    std::vector<std::uint32_t> coloursAt(Pixel origin, Pixel size, const std::vector<Pixel>& pixels) const;

private:
    void waitFor(bool titleBar) const;

    std::shared_ptr<void> display_;
};

}  // namespace varuno
