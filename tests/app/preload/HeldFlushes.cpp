// Preloaded into the app by the real-window test, it holds a chosen save on its way: the flush of a file that
// holds the bytes the test names. That is how the test knows a press was taken, and ends the app while its
// save is still being written.
//
// HELD_FLUSHES names a folder. While a file "hold" is there, a flush of a file whose bytes contain those of
// "hold" makes a file "held" and waits until "hold" is gone; then it removes "held" and flushes.

#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <string>

#include "Preloaded.h"

namespace varuno {
namespace {

constexpr useconds_t lookAgainAfter = 1000;

constexpr char folderVariable[] = "HELD_FLUSHES";
const std::string& folder() {
    return preloaded::folder<folderVariable>();
}

[[gnu::constructor]] void readTheFolderEarly() {
    folder();
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The file is open for writing only.
std::string contentOf(int descriptor) {
    std::string path(PATH_MAX, '\0');
    const ssize_t length =
        readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path.data(), path.size());
    if (length <= 0) return {};
    path.resize(static_cast<std::size_t>(length));
    return contentOf(path);
}

void holdWhileAsked(int descriptor) {
    if (folder().empty()) return;
    const std::string hold = folder() + "/hold";
    const std::string held = folder() + "/held";
    if (!exists(hold)) return;
    const std::string wanted = contentOf(hold);
    if (wanted.empty() || contentOf(descriptor).find(wanted) == std::string::npos) return;
    std::ofstream(held).close();
    while (exists(hold)) usleep(lookAgainAfter);
    unlink(held.c_str());
}

}  // namespace
}  // namespace varuno

extern "C" int fsync(int descriptor) {
    varuno::holdWhileAsked(descriptor);
    return varuno::preloaded::realFsync(descriptor);
}
