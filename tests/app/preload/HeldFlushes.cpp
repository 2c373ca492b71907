// Preloaded into the app by the real-window test, it holds a chosen save on its way: the flush of a file that
// holds the bytes the test names. That is how the test knows a press was taken, and ends the app while its
// save is still being written.
//
// HELD_FLUSHES names a folder. While a file "hold" is there, a flush of a file whose bytes contain those of
// "hold" makes a file "held" and waits until "hold" is gone; then it removes "held" and flushes.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr useconds_t lookAgainAfter = 1000;

const std::string& folder() {
    const char* named = std::getenv("HELD_FLUSHES");
    static const std::string path = named ? named : "";
    return path;
}

// Read before the app starts threads that might change the environment meanwhile.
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

extern "C" int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    holdWhileAsked(descriptor);
    return real(descriptor);
}
