/*
 * Judges what is on screen from raw pixels of the root window, fetched with XGetImage. The
 * constructor opens the one display connection that the later calls read through. Both public
 * waits end in the same loop, which looks at a few columns of the top rows until the blue is
 * there, or gone, as asked.
 */
#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "RealTime.h"

namespace varuno {
namespace {

using namespace std::chrono_literals;

// The same colour as QColor(50, 182, 255) in bench/floor/EmptyWindow.cpp: 0x32 is 50, 0xb6 is 182
// and 0xff is 255.
constexpr unsigned long titleBarBlue = 0x32b6ff;
constexpr int rowsWatched = 120;
// Columns are read at x = 150, 450, 750 and so on, so a blue bar at least 300 pixels wide cannot
// fall between two of them.
constexpr int columnStep = 300;

// A window that fills nine tenths of the height has its title bar in the top rows, wherever it stands.
bool showsTitleBar(::Display* display) {
    bool found = false;
    for (int x = columnStep / 2; x < DisplayWidth(display, 0) && !found; x += columnStep) {
        XImage* column =
            XGetImage(display, DefaultRootWindow(display), x, 0, 1, rowsWatched, AllPlanes, ZPixmap);
        for (int y = 0; y < rowsWatched; ++y)
            found = found || (XGetPixel(column, 0, y) & 0xffffffU) == titleBarBlue;
        XDestroyImage(column);
    }
    return found;
}

}  // namespace

XScreen::XScreen() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) throw std::runtime_error("No X display: run scripts/bench");
    // The deleter closes the connection when the last copy of this object goes, as copies share
    // the pointer.
    display_.reset(display, XCloseDisplay);
}

std::vector<std::uint32_t> XScreen::coloursAt(Pixel origin, Pixel size,
                                              const std::vector<Pixel>& pixels) const {
    auto* display = static_cast<::Display*>(display_.get());
    XImage* area =
        XGetImage(display, DefaultRootWindow(display), origin.x, origin.y, static_cast<unsigned>(size.x),
                  static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
    if (!area) return {};
    std::vector<std::uint32_t> colours;
    colours.reserve(pixels.size());
    // Pixels count from `origin`, not from the screen's corner: with origin {100, 50}, pixel {3,
    // 4} is the screen's {103, 54}. They must lie within `size`, as no more is fetched.
    for (const Pixel pixel : pixels)
        colours.push_back(static_cast<std::uint32_t>(XGetPixel(area, pixel.x, pixel.y) & 0xffffffU));
    XDestroyImage(area);
    return colours;
}

void XScreen::waitFor(bool titleBar) const {
    const auto start = test::RealClock::now();
    // The screen is looked at before the first sleep, so a state that already holds returns at
    // once.
    while (showsTitleBar(static_cast<::Display*>(display_.get())) != titleBar) {
        test::throwAfterTheLongestWait(start, titleBar ? "No title bar came" : "The window did not go");
        std::this_thread::sleep_for(500us);
    }
}

}  // namespace varuno
