#include "support/HomeOfItsOwn.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace varuno::test {
namespace {

// An export saved in the real home would have the share sheet ask whether to replace it, in a box that no
// test answers, and Qt would keep its settings there.
class HomeOfItsOwn {
public:
    HomeOfItsOwn() {
        std::string folder = (std::filesystem::temp_directory_path() / "varuno-home-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make a home in " + folder);
        home_ = folder;
        setenv("HOME", home_.c_str(), 1);
        for (const auto& [variable, path] : {std::pair{"XDG_CONFIG_HOME", ".config"},
                                             {"XDG_DATA_HOME", ".local/share"},
                                             {"XDG_STATE_HOME", ".local/state"},
                                             {"XDG_CACHE_HOME", ".cache"},
                                             {"XDG_RUNTIME_DIR", ".run"}}) {
            std::filesystem::create_directories(home_ / path);
            setenv(variable, (home_ / path).c_str(), 1);
        }
        // Qt takes a runtime folder only if nobody else may enter it.
        std::filesystem::permissions(home_ / ".run", std::filesystem::perms::owner_all);
    }
    HomeOfItsOwn(const HomeOfItsOwn&) = delete;
    HomeOfItsOwn& operator=(const HomeOfItsOwn&) = delete;
    // Not as a child that a death test forked ends: this process goes on in it.
    ~HomeOfItsOwn() {
        if (getpid() != owner_) return;
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

private:
    std::filesystem::path home_;
    pid_t owner_ = getpid();
};

}  // namespace

void moveIntoAHomeOfItsOwn() {
    static const HomeOfItsOwn home;
}

}  // namespace varuno::test
