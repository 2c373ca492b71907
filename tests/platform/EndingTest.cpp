#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/desktop/EndingSignals.h"
#include "support/Handset.h"

namespace varuno::test {
namespace {

constexpr int patience = 5000;

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};

// Until `heard` reaches that count.
void listenUntil(const int& heard, int count) {
    QElapsedTimer waited;
    waited.start();
    while (heard < count && waited.elapsed() < patience) QApplication::processEvents();
}

// Each signal comes once before the app listens, as while Qt starts, and once while it runs.
TEST(Ending, TheSignalsThatAskTheAppToEndReachItsEventLoopAndNothingElse) {
    const Handset handset;
    for (const int signal : endingSignals) {
        SCOPED_TRACE(signal);
        for (const bool beforeListening : {true, false}) {
            EndingSignals ending;
            int heard = 0;
            if (beforeListening) std::raise(signal);
            ending.listen([&] { ++heard; });
            EXPECT_EQ(heard, 0);
            if (!beforeListening) std::raise(signal);
            listenUntil(heard, 1);
            EXPECT_EQ(heard, 1);
        }
    }
}

// A repeat soon after the first is the same request, passed on twice by a wrapper that started the app, or
// sent to its group and to itself. Later, the app may be stuck in its last save behind a disk that does not
// answer; a terminal user then presses Ctrl-C again. A SIGHUP is no such second thought: a desktop logging
// out sends it right after SIGTERM, and a closing terminal may send it twice. The span of the same request is
// made endless or none, so that nothing waits for it to pass.
TEST(Ending, ARepeatSoonAfterIsTheSameRequestAndALaterSigtermOrSigintEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int endsAsUsual = 0;
    struct Case {
        std::vector<int> sent;
        int laterKilledBy;
    };
    const std::vector<Case> cases{
        {{SIGTERM, SIGTERM}, SIGTERM},
        {{SIGTERM, SIGINT}, SIGINT},
        {{SIGINT, SIGTERM}, SIGTERM},
        {{SIGINT, SIGINT}, SIGINT},
        {{SIGHUP, SIGTERM}, SIGTERM},
        {{SIGHUP, SIGINT}, SIGINT},
        {{SIGTERM, SIGHUP}, endsAsUsual},
        {{SIGINT, SIGHUP}, endsAsUsual},
        {{SIGHUP, SIGHUP}, endsAsUsual},
        // The swallowed ones leave a later Ctrl-C its power.
        {{SIGTERM, SIGHUP, SIGHUP, SIGINT}, SIGINT},
    };
    for (const bool isLater : {true, false}) {
        for (const Case& run : cases) {
            for (const bool isFirstHeard : {true, false}) {
                testing::Message trace;
                trace << run.sent.front();
                for (std::size_t i = 1; i < run.sent.size(); ++i) trace << " then " << run.sent[i];
                SCOPED_TRACE(trace << (isFirstHeard ? ", the first heard" : "")
                                   << (isLater ? ", later" : ""));
                const auto ends = [&] {
                    const Handset handset;
                    EndingSignals ending(isLater ? std::chrono::nanoseconds::zero() : std::chrono::hours(1));
                    int heard = 0;
                    ending.listen([&] { ++heard; });
                    std::raise(run.sent.front());
                    if (isFirstHeard) listenUntil(heard, 1);
                    for (std::size_t i = 1; i < run.sent.size(); ++i) std::raise(run.sent[i]);
                    listenUntil(heard, 1);
                    // A repeat that was heard as a second request would have come by now.
                    QApplication::processEvents();
                    _exit(heard == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
                };
                if (!isLater || run.laterKilledBy == endsAsUsual)
                    EXPECT_EXIT(ends(), testing::ExitedWithCode(EXIT_SUCCESS), "");
                else
                    EXPECT_EXIT(ends(), testing::KilledBySignal(run.laterKilledBy), "");
            }
        }
    }
}

// As under nohup: whoever started it wants it so, also once the app ends.
TEST(Ending, ASignalIgnoredFromTheStartStaysIgnored) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const Handset handset;
            std::signal(SIGHUP, SIG_IGN);
            EndingSignals ending;
            int heard = 0;
            ending.listen([&] { ++heard; });
            std::raise(SIGHUP);
            std::raise(SIGTERM);
            listenUntil(heard, 1);
            std::raise(SIGHUP);
            _exit(heard == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace varuno::test
