#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <array>
#include <csignal>

#include <cstdlib>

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

// The app may be stuck in its last save behind a disk that does not answer; a terminal user then presses
// Ctrl-C again.
TEST(Ending, ASecondSignalEndsTheProcessAtOnceWhetherTheFirstWasHeardOrNot) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int first : endingSignals) {
        for (const int second : endingSignals) {
            for (const bool isFirstHeard : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << first << " then " << second << (isFirstHeard ? ", heard" : ""));
                EXPECT_EXIT(
                    {
                        const Handset handset;
                        EndingSignals ending;
                        int heard = 0;
                        ending.listen([&] { ++heard; });
                        std::raise(first);
                        if (isFirstHeard) listenUntil(heard, 1);
                        std::raise(second);
                        _exit(EXIT_SUCCESS);
                    },
                    testing::KilledBySignal(second), "");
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
