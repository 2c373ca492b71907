// A test that fails while the background's writes are held fails: it never waits for good on the held write
// as its phone takes the app down.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "shell/Saver.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

// Far longer than the phone takes to close on the most loaded machine; only a phone that waits for good
// reaches it.
constexpr auto hangsAfter = std::chrono::seconds(120);
constexpr int hung = 2;

void tickWithItsWriteHeld(Phone& phone) {
    phone.addLesson("Anatomy", "Heart", daysAgo(2));
    phone.holdBackgroundWrites();
    phone.press(125, 525);
    phone.release();
    phone.wait(shell::saveDelay);
    phone.waitForAHeldWrite();
}

// Whether the test failed, and ended.
bool failsAndEnds(const std::function<void(Phone&)>& failure) {
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        try {
            Phone phone;
            tickWithItsWriteHeld(phone);
            failure(phone);
        } catch (const std::logic_error&) {
            return true;
        }
    }
    return failures.size() == 1 && failures.GetTestPartResult(0).fatally_failed();
}

TEST(HeldWrites, ATestThatFailsWhileAWriteIsHeldFailsAndNeverHangs) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        std::string_view name;
        std::function<void(Phone&)> failure;
    };
    const Case cases[]{
        {"a fatal assertion", [](Phone&) { FAIL() << "The check that fails"; }},
        {"an exception", [](Phone& phone) { phone.tap("No such text"); }},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        EXPECT_EXIT(
            {
                std::thread([] {
                    std::this_thread::sleep_for(hangsAfter);
                    constexpr std::string_view told = "The phone still waits for the held write\n";
                    std::ignore = write(STDERR_FILENO, told.data(), told.size());
                    _exit(hung);
                }).detach();
                _exit(failsAndEnds(run.failure) ? EXIT_SUCCESS : EXIT_FAILURE);
            },
            testing::ExitedWithCode(EXIT_SUCCESS), "");
    }
}

}  // namespace
}  // namespace varuno::test
