#include "platform/desktop/EndingSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::array caught{SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but a global, and may do little more than write a byte. Atomics free of
// locks are safe there, as clock_gettime is.
std::atomic<int> wakeUpEnd = -1;
constexpr std::int64_t noneYet = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> firstHeardAt = noneYet;
std::atomic<std::int64_t> sameRequestWithin = 0;
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

std::int64_t nanosecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Blocked while its handler runs, so it comes again as that returns, and ends the process.
void endAtOnce(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

// From within the handler, so only what is safe there. Another signal may come while this one is handled,
// so the first is settled by a single exchange. A desktop logging out sends SIGHUP right after SIGTERM, and
// a closing terminal may send it twice: neither means to cut the last save short.
extern "C" void onEndingSignal(int signal) {
    const int savedErrno = errno;
    const std::int64_t now = nanosecondsNow();
    std::int64_t first = noneYet;
    if (firstHeardAt.compare_exchange_strong(first, now)) {
        const char byte = 1;
        // A full pipe already holds a signal that is still to be heard.
        std::ignore = write(wakeUpEnd.load(), &byte, 1);
    } else if (now - first >= sameRequestWithin.load() && signal != SIGHUP) {
        endAtOnce(signal);
    }
    errno = savedErrno;
}

// As under nohup, or from a shell that runs it in the background: whoever started it wants it so.
void catchUnlessIgnored(int signal, const struct sigaction& action, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
}

// A write to a closed pipe, stderr once its reader is gone say, then fails with EPIPE instead of ending the
// app and its waiting save; unless whoever started it chose a handler of its own.
void ignoreBrokenPipes(struct sigaction& previous) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, nullptr, &previous);
    if (previous.sa_handler == SIG_DFL) sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace

EndingSignals::EndingSignals(std::chrono::nanoseconds sameRequest) {
    ignoreBrokenPipes(previousPipe_);
    if (pipe2(pipe_.data(), O_NONBLOCK | O_CLOEXEC) != 0) return;
    wakeUpEnd = pipe_[1];
    sameRequestWithin = sameRequest.count();
    firstHeardAt = noneYet;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < caught.size(); ++i) catchUnlessIgnored(caught[i], action, previous_[i]);
}

EndingSignals::~EndingSignals() {
    sigaction(SIGPIPE, &previousPipe_, nullptr);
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

void EndingSignals::endTheEventLoop() {
    QCoreApplication::exit(EXIT_SUCCESS);
}

void EndingSignals::heard() {
    char bytes[16];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (end_) end_();
}

}  // namespace varuno
