// Preloaded into the app by the real-window test, it makes the disk fail from a chosen moment on: that is how
// the test meets a last save that fails at the close.
//
// FAILED_FLUSHES names a folder. While a file "fail" is there, every flush of a folder fails with EIO, as on
// a disk that is going.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

const std::string& folder() {
    const char* named = std::getenv("FAILED_FLUSHES");
    static const std::string path = named ? named : "";
    return path;
}

// Read before the app starts threads that might change the environment meanwhile.
[[gnu::constructor]] void readTheFolderEarly() {
    folder();
}

bool fails(int descriptor) {
    struct stat status {};
    return !folder().empty() && access((folder() + "/fail").c_str(), F_OK) == 0 &&
           fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

extern "C" int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (!fails(descriptor)) return real(descriptor);
    errno = EIO;
    return -1;
}
