// A test process leaves the temporary folder as it found it, however it ends: by `_exit` in a death test, or
// killed by a signal, as by the timeout of its test, when it can run no cleanup of its own.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "support/Handset.h"
#include "support/HomeOfItsOwn.h"

namespace varuno::test {
namespace {

using namespace std::chrono_literals;

// Far longer than a watcher takes to notice, on the most loaded machine.
constexpr auto patience = 120s;

// Where the phone of a process that ends at once had its home and its documents, one to a line.
std::vector<std::filesystem::path> foldersOf(const std::function<void()>& end) {
    std::string said;
    const auto ending = [&] {
        const Handset handset;
        std::fprintf(stderr, "\n%s\n%s\n", homeOfItsOwn().c_str(), handset.documents().pathOf("").c_str());
        std::fflush(stderr);
        end();
    };
    EXPECT_EXIT(
        ending(), [](int) { return true; }, testing::Truly([&](const std::string& text) {
            said = text;
            return true;
        }));
    std::vector<std::filesystem::path> folders;
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('/')) folders.emplace_back(line);
    }
    EXPECT_EQ(folders.size(), 2U) << said;
    return folders;
}

bool isWithin(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    const auto [end, _] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

// The process is started again, and its home and documents are in that of this test, which removes them as it
// goes, whichever way it goes.
TEST(LeavingNothing, AProcessThatADeathTestStartsKeepsItsFoldersInTheHomeOfTheTest) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    moveIntoAHomeOfItsOwn();
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "ended by _exit");
        const auto end = [&] {
            if (isKilled) std::raise(SIGKILL);
            _exit(EXIT_SUCCESS);
        };
        for (const auto& folder : foldersOf(end)) {
            EXPECT_TRUE(isWithin(folder, homeOfItsOwn())) << folder << " is not in " << homeOfItsOwn();
        }
    }
}

// A test process on its own, killed by SIGKILL, as by a timeout: its folders go all the same.
TEST(LeavingNothing, ATestProcessKilledLeavesNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    moveIntoAHomeOfItsOwn();
    const std::string outer = std::getenv(outerHomeVariable);
    // Not in this process's home: the next process is one of its own.
    unsetenv(outerHomeVariable);
    const auto folders = foldersOf([] { std::raise(SIGKILL); });
    setenv(outerHomeVariable, outer.c_str(), 1);
    for (const auto& folder : folders) {
        EXPECT_FALSE(isWithin(folder, homeOfItsOwn())) << folder;
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::filesystem::exists(folder) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder << " is left behind";
    }
}

}  // namespace
}  // namespace varuno::test
