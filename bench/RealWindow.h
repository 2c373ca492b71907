// Drives the real binary's window with real pointer and key events, each step played first on an offscreen
// phone that holds the same store: the phone tells where a control is and how the screen looks once the step
// is done, and the real window is awaited until it looks the same.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "XScreen.h"
#include "support/Phone.h"

namespace varuno {

// The visible window of that process and title, once there is one.
std::string windowOf(pid_t app, const std::string& title);

class RealWindow {
public:
    // The app of that process, on its documents folder, showing the same screen as the phone.
    RealWindow(test::Phone& phone, pid_t app, std::filesystem::path folder);

    void tap(Point point);
    // The topmost text or image of that name on the phone.
    void tap(std::string_view name) { tap(phone_.find(name).centre()); }
    // Empties the field, the n-th in view, and types.
    void type(std::size_t field, const std::string& text);
    // Presses the first button of the alert on screen.
    void answerWithTheFirstButton();

    // Until the real app has replaced the file, as its save does, after what `step` does.
    void waitForTheSaveOf(std::string_view file, auto step) {
        const auto before = inodeOf(file);
        step();
        waitUntilReplaced(file, before);
    }

private:
    struct Probe {
        Point at;
        Colour colour;
    };

    unsigned long inodeOf(std::string_view file) const;
    void waitUntilReplaced(std::string_view file, unsigned long before) const;
    // From design units to the real window's pixels.
    Point pixelOf(Point point) const;
    void click(Point point) const;
    // Where the phone's screen is flat, so that the real window's scaling cannot change it.
    std::vector<Probe> probesOfThePhone() const;
    void waitUntilAlike() const;
    bool isAlike(const std::vector<Probe>& probes) const;

    test::Phone& phone_;
    pid_t app_;
    std::filesystem::path folder_;
    std::string window_;
    int width_ = 0;
    int height_ = 0;
    int left_ = 0;
    int top_ = 0;
    XScreen screen_;
};

}  // namespace varuno
