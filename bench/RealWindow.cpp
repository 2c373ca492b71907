/*
 * Plays each step on the offscreen phone first, then sends the same step to the real window
 * through xdotool, and returns once the two agree. Agreement is judged on probes, points where the
 * phone's screen has one flat colour, which are scaled to the real window and read from the X
 * screen again and again. The phone has to go first, since it tells where a control is, whether an
 * alert is up and which colours to await. The waits on the real app throw after the longest wait
 * instead of hanging.
 */
#include "RealWindow.h"

#include <sys/stat.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "RealTime.h"

namespace varuno {
namespace {

using namespace std::chrono_literals;

// Every so many design units across and down, where the phone's screen is flat that far around: close enough
// to catch a fading note or a moving control.
constexpr int probeStep = 12;
// A probe needs a square of 9 by 9 pixels in a single colour, four on each side of its centre.
constexpr int flatAround = 4;
// The real window is scaled, which blends the colours of neighbouring pixels a little.
constexpr int colourTolerance = 6;
// For what the scaling may leave; a text cursor blinks in one window and not in the other, so the fields are
// not looked at.
constexpr std::size_t mismatchesAllowed = 2;
constexpr auto pollPeriod = 2ms;
constexpr auto keyAgainAfter = 1s;
// The phone's window has a pixel for each design unit.
constexpr double gridWidth = 1080;
constexpr double gridHeight = 1920;

// Runs a shell command and gives what it prints. A command that ends with a status other than zero
// throws, so callers need not look at the text to learn that it failed.
std::string outputOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    if (pclose(pipe) != 0) throw std::runtime_error("Failed: " + command);
    return output;
}

void run(const std::string& command) {
    outputOf(command + " >/dev/null");
}

// The search may print several windows, one to a line. Without a line break, find gives npos and
// the whole text comes back.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Asks once and does not wait, unlike windowOf. With --all a window must match both the process
// and the title, and xdotool's exit status tells whether one did.
bool hasWindow(pid_t app, const std::string& title) {
    return std::system(("xdotool search --onlyvisible --all --pid " + std::to_string(app) + " --name '^" +
                        title + "$' >/dev/null 2>&1")
                           .c_str()) == 0;
}

// Reads one of the NAME=number lines that xdotool prints with --shell: "WIDTH=540" gives 540 for
// WIDTH. The equals sign is part of what is matched, so a longer name with the same beginning is
// passed over.
int valueIn(const std::string& shell, const std::string& name) {
    std::istringstream lines(shell);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + "=")) return std::stoi(line.substr(name.size() + 1));
    }
    throw std::runtime_error("No " + name + " in " + shell);
}

// Channels run from 0 to 1 and are compared in steps of 255, each on its own: 100 against 105 is
// near, 100 against 107 is not, however well the other two agree.
bool isNear(Colour a, Colour b) {
    const auto near = [](double x, double y) { return std::abs(x - y) * 255 <= colourTolerance; };
    return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue);
}

Colour colourOf(QRgb pixel) {
    return rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

}  // namespace

// --sync waits until there is one, for as long as any wait.
std::string windowOf(pid_t app, const std::string& title) {
    // When the time is up, timeout ends the search with a status other than zero, which outputOf
    // turns into an exception.
    return firstLine(outputOf("timeout " + std::to_string(test::longestWait.count()) +
                              " xdotool search --sync --onlyvisible --all --pid " + std::to_string(app) +
                              " --name '^" + title + "$'"));
}

RealWindow::RealWindow(test::Phone& phone, pid_t app, std::filesystem::path folder)
    : phone_(phone), app_(app), folder_(std::move(folder)), window_(windowOf(app, "Varuno")) {
    // The place and size are read only here, so the window must be neither moved nor resized while
    // this object is in use.
    const std::string geometry = outputOf("xdotool getwindowgeometry --shell " + window_);
    left_ = valueIn(geometry, "X");
    top_ = valueIn(geometry, "Y");
    width_ = valueIn(geometry, "WIDTH");
    height_ = valueIn(geometry, "HEIGHT");
    waitUntilAlike();
}

// An alert is a window of its own, over the app's.
void RealWindow::tap(Point point) {
    // The phone's own state after the tap decides what to await: the alert's window by its title,
    // or a matching screen.
    phone_.tap(point);
    click(point);
    if (const auto alert = phone_.alert()) return static_cast<void>(windowOf(app_, alert->title));
    waitUntilAlike();
}

void RealWindow::type(std::size_t field, const std::string& text) {
    // Found before the phone types, and used again for the click that puts the real field in
    // focus.
    const test::Seen seen = phone_.fields().at(field);
    phone_.type(seen, text);
    click(seen.centre());
    // Selecting everything first makes the typed text replace what the field held.
    run("xdotool key --window " + window_ + " ctrl+a type --window " + window_ + " '" + text + "'");
    waitUntilAlike();
}

// The box has its first button in focus, once it has the keyboard's focus itself: a key that came before
// that is pressed again.
void RealWindow::answerWithTheFirstButton() {
    // Taken before the phone answers, because the title is still needed to find the real box and
    // to see it go.
    const auto alert = phone_.alert();
    if (!alert) throw std::logic_error("No alert on the phone");
    phone_.answer(alert->buttons.at(0));
    const std::string box = windowOf(app_, alert->title);
    const auto start = test::RealClock::now();
    // Dating the last press one period back makes the first turn press at once; later presses come
    // a second apart.
    for (auto pressed = start - keyAgainAfter; hasWindow(app_, alert->title);) {
        test::throwAfterTheLongestWait(start, "The alert never took its answer");
        if (test::RealClock::now() - pressed >= keyAgainAfter) {
            // It fails when the box has just gone.
            std::ignore =
                std::system(("xdotool windowfocus --sync " + box + " key space 2>/dev/null").c_str());
            pressed = test::RealClock::now();
        }
        std::this_thread::sleep_for(pollPeriod);
    }
    waitUntilAlike();
}

// Gives 0 for a file that is not there, so a file that appears for the first time also counts as
// replaced.
unsigned long RealWindow::inodeOf(std::string_view file) const {
    struct stat status {};
    return stat((folder_ / file).c_str(), &status) == 0 ? status.st_ino : 0;
}

// Only a new inode ends the wait, which a file renamed into place brings and a write into the old
// file does not. `before` must therefore be read ahead of the step that causes the save.
void RealWindow::waitUntilReplaced(std::string_view file, unsigned long before) const {
    const auto start = test::RealClock::now();
    while (inodeOf(file) == before) {
        test::throwAfterTheLongestWait(start, "The real app never saved " + std::string(file));
        std::this_thread::sleep_for(pollPeriod);
    }
}

// In a window of 540 by 960, the design point (200, 1000) falls on the pixel (100, 500).
Point RealWindow::pixelOf(Point point) const {
    return {point.x * width_ / gridWidth, point.y * height_ / gridHeight};
}

void RealWindow::click(Point point) const {
    const Point pixel = pixelOf(point);
    run("xdotool mousemove --window " + window_ + " " + std::to_string(static_cast<int>(pixel.x)) + " " +
        std::to_string(static_cast<int>(pixel.y)) + " click 1");
}

std::vector<RealWindow::Probe> RealWindow::probesOfThePhone() const {
    // Time runs on until nothing moves any more.
    for (int step = 0; step < 100 && !phone_.isAtRest(); ++step) phone_.wait(100ms);
    const QImage screen = phone_.window().grab().toImage();
    const std::vector<test::Seen> fields = phone_.fields();
    const auto isInAField = [&](Point point) {
        return std::ranges::any_of(fields,
                                   [&](const test::Seen& field) { return field.box.contains(point); });
    };
    std::vector<Probe> probes;
    // Starting at 6 keeps the square around the first probe on the screen, from pixel 2 on, and
    // the loop's bound does the same at the far edge.
    for (int y = probeStep / 2; y + flatAround < screen.height(); y += probeStep) {
        for (int x = probeStep / 2; x + flatAround < screen.width(); x += probeStep) {
            if (isInAField({1.0 * x, 1.0 * y})) continue;
            const QRgb centre = screen.pixel(x, y);
            bool isFlat = true;
            for (int dy = -flatAround; dy <= flatAround && isFlat; ++dy) {
                for (int dx = -flatAround; dx <= flatAround && isFlat; ++dx)
                    isFlat = screen.pixel(x + dx, y + dy) == centre;
            }
            if (isFlat) probes.push_back({{1.0 * x, 1.0 * y}, colourOf(centre)});
        }
    }
    return probes;
}

void RealWindow::waitUntilAlike() const {
    // The probes are taken once: the phone stands still during the loop, and only the real window
    // is read anew.
    const std::vector<Probe> probes = probesOfThePhone();
    const auto start = test::RealClock::now();
    while (!isAlike(probes)) {
        test::throwAfterTheLongestWait(start, "The real window never came to show what the phone shows");
        std::this_thread::sleep_for(pollPeriod);
    }
}

bool RealWindow::isAlike(const std::vector<Probe>& probes) const {
    std::vector<XScreen::Pixel> pixels;
    for (const Probe& probe : probes) {
        const Point at = pixelOf(probe.at);
        pixels.push_back({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    const auto colours = screen_.coloursAt({left_, top_}, {width_, height_}, pixels);
    // An answer without a colour for each probe counts as not alike, so the caller simply tries
    // again.
    if (colours.size() != probes.size()) return false;
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        // Red, green and blue lie in the low three bytes: 0x336699 gives 51, 102 and 153.
        const std::uint32_t colour = colours[i];
        const Colour real = rgb(static_cast<int>(colour >> 16), static_cast<int>((colour >> 8) & 0xffU),
                                static_cast<int>(colour & 0xffU));
        if (!isNear(real, probes[i].colour)) ++mismatches;
    }
    return mismatches <= mismatchesAllowed;
}

}  // namespace varuno
