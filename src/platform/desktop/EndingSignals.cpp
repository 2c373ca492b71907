#include "platform/desktop/EndingSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::array caught{SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a global, and may do little more than write a byte.
std::atomic<int> wakeUpEnd = -1;

extern "C" void onEndingSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a signal that is still to be heard.
    std::ignore = write(wakeUpEnd.load(), &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals() {
    if (pipe2(pipe_.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
    wakeUpEnd = pipe_[1];
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < caught.size(); ++i) {
        sigaction(caught[i], nullptr, &previous_[i]);
        // As under nohup, or from a shell that runs it in the background: whoever started it wants it so.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(caught[i], &action, nullptr);
    }
}

EndingSignals::~EndingSignals() {
    if (pipe_[0] < 0) return;
    for (std::size_t i = 0; i < caught.size(); ++i) sigaction(caught[i], &previous_[i], nullptr);
    wakeUpEnd = -1;
    notifier_.reset();
    close(pipe_[0]);
    close(pipe_[1]);
}

void EndingSignals::listen(std::function<void()> end) {
    if (pipe_[0] < 0) return;
    end_ = std::move(end);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { heard(); });
}

void EndingSignals::heard() {
    char bytes[16];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (end_) end_();
}

}  // namespace varuno
