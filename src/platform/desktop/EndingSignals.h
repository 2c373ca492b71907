// Turns the signals by which a desktop asks a program to end into an ordinary end of the app: SIGTERM at
// logout and shutdown, SIGINT on Ctrl-C, SIGHUP when its terminal closes. SIGPIPE is ignored meanwhile.
#pragma once

#include <QSocketNotifier>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>

namespace varuno {

// One at a time: the handlers reach the one that stands through a global.
class EndingSignals {
public:
    // Catches them from now on, but for one ignored from the start; one that comes before listen() waits
    // for it. Only the first asks the app to end. Another within `sameRequest` of it is the same request,
    // passed on twice by whoever started the app, or sent to its group and to itself: the app goes on ending
    // with its save. A later SIGTERM or SIGINT ends the process at once, as a second Ctrl-C does, since the
    // app may be stuck in its last save behind a disk that does not answer; a later SIGHUP is swallowed,
    // since it comes along with the first rather than from a user who waited.
    explicit EndingSignals(std::chrono::nanoseconds sameRequest = std::chrono::seconds(1));
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals();

    // Once the application exists. `end` runs in the event loop, never within the signal itself.
    void listen(std::function<void()> end = endTheEventLoop);

    // Whatever window is open: an alert refuses to close, so asking each window would never end.
    static void endTheEventLoop();

private:
    void heard();

    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, 3> previous_{};
    struct sigaction previousPipe_ {};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> end_;
};

}  // namespace varuno
