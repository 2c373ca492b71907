#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <csignal>

#include "platform/desktop/EndingSignals.h"
#include "support/Handset.h"

namespace varuno::test {
namespace {

constexpr int patience = 5000;

// Each signal comes once, first before the app listens, as while Qt starts, then while it runs.
TEST(Ending, TheSignalsThatAskTheAppToEndReachItsEventLoopAndNothingElse) {
    const Handset handset;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        EndingSignals ending;
        int heard = 0;
        std::raise(signal);
        ending.listen([&] { ++heard; });
        EXPECT_EQ(heard, 0);
        QElapsedTimer waited;
        waited.start();
        while (heard == 0 && waited.elapsed() < patience) QApplication::processEvents();
        EXPECT_EQ(heard, 1);
        std::raise(signal);
        while (heard == 1 && waited.elapsed() < patience) QApplication::processEvents();
        EXPECT_EQ(heard, 2);
    }
}

}  // namespace
}  // namespace varuno::test
