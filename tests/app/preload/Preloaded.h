// What the libraries that the real-window test preloads into the app share: the folder through which the test
// steers each, and the system's own flush.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace varuno::preloaded {

// The folder that the environment names under `variable`, or "", read once. Each library asks for it as it is
// loaded, before the app starts threads that might change the environment meanwhile.
template <const char* variable>
const std::string& folder() {
    static const std::string path = [] {
        const char* named = std::getenv(variable);
        return std::string(named ? named : "");
    }();
    return path;
}

inline int realFsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(descriptor);
}

}  // namespace varuno::preloaded
