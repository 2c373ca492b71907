// Keeps the tests out of the home folder of whoever runs them.
#pragma once

namespace varuno::test {

// Gives this process a temporary home, with every folder that the app or Qt looks for under a home, and
// removes it as the process ends. Call it before Qt starts; a second call does nothing.
void moveIntoAHomeOfItsOwn();

}  // namespace varuno::test
