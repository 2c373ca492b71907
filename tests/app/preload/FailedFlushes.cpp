// Preloaded into the app by the real-window test, it makes the disk fail from a chosen moment on: that is how
// the test meets a last save that fails at the close.
//
// FAILED_FLUSHES names a folder. While a file "fail" is there, every flush of a folder fails with EIO, as on
// a disk that is going.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Preloaded.h"

namespace varuno {
namespace {

constexpr char folderVariable[] = "FAILED_FLUSHES";
const std::string& folder() {
    return preloaded::folder<folderVariable>();
}

[[gnu::constructor]] void readTheFolderEarly() {
    folder();
}

bool fails(int descriptor) {
    struct stat status {};
    return !folder().empty() && access((folder() + "/fail").c_str(), F_OK) == 0 &&
           fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace
}  // namespace varuno

extern "C" int fsync(int descriptor) {
    if (!varuno::fails(descriptor)) return varuno::preloaded::realFsync(descriptor);
    errno = EIO;
    return -1;
}
