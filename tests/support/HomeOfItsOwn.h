// Keeps the tests out of the home folder of whoever runs them, and leaves nothing behind them.
#pragma once

#include <filesystem>

namespace varuno::test {

// Gives this process a temporary home, with every folder that the app or Qt looks for under a home, and
// removes it once the process has ended, however it ends. Call it before Qt starts; a second call does
// nothing. A process that a death test starts again makes its home inside the home of the test that
// started it, which removes both.
void moveIntoAHomeOfItsOwn();

// Names the home of the first test process in the environment, for the processes that its death tests start.
inline constexpr const char* outerHomeVariable = "VARUNO_TEST_OUTER_HOME";

// The home, where the tests make their other temporary folders too.
const std::filesystem::path& homeOfItsOwn();

}  // namespace varuno::test
