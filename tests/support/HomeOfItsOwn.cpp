#include "support/HomeOfItsOwn.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace varuno::test {
namespace {

std::system_error failure(const std::string& what) {
    return std::system_error(errno, std::generic_category(), what);
}

// A process killed by a signal, by the timeout of its test say, runs no cleanup of its own. A watcher does
// it: it reads a pipe whose only writing end this process holds, and removes the folder once the process has
// ended and the pipe closes. The watcher leaves the tree of processes that a timeout kills, and the signals
// of a terminal, and holds nothing open that anybody waits on. Between the fork and the exec only calls that
// are safe in a child of a process with threads.
void removeOnceEnded(const std::filesystem::path& folder) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw failure("Cannot open a pipe");
    const std::string path = folder.string();
    const std::array<const char*, 5> command{"sh", "-c", R"(cat >/dev/null; exec rm -rf -- "$0")",
                                             path.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) throw failure("Cannot start the watcher of " + path);
    if (child == 0) {
        if (fork() != 0) _exit(0);
        setsid();
        struct sigaction ignored {};
        ignored.sa_handler = SIG_IGN;
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaction(signal, &ignored, nullptr);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(ends[0], STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        close_range(STDERR_FILENO + 1, ~0U, 0);
        execve("/bin/sh", const_cast<char* const*>(command.data()), environ);
        _exit(EXIT_FAILURE);
    }
    close(ends[0]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The writing end stays open for as long as the process runs, and in the children it forks.
}

// An export saved in the real home would have the share sheet ask whether to replace it, in a box that no
// test answers, and Qt would keep its settings there.
class HomeOfItsOwn {
public:
    HomeOfItsOwn() {
        const char* outer = std::getenv(outerHomeVariable);
        const bool isOwned = outer && std::filesystem::is_directory(outer);
        const std::filesystem::path base = isOwned ? outer : std::filesystem::temp_directory_path();
        std::string folder = (base / "varuno-home-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw failure("Cannot make a home in " + base.string());
        home_ = folder;
        if (!isOwned) {
            removeOnceEnded(home_);
            setenv(outerHomeVariable, home_.c_str(), 1);
        }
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
    // At once, as the process ends well. Not as a child that a death test forked ends: this process goes on
    // in it.
    ~HomeOfItsOwn() {
        if (getpid() != owner_) return;
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }

    const std::filesystem::path& path() const { return home_; }

private:
    std::filesystem::path home_;
    pid_t owner_ = getpid();
};

const HomeOfItsOwn& home() {
    static const HomeOfItsOwn home;
    return home;
}

}  // namespace

void moveIntoAHomeOfItsOwn() {
    home();
}

const std::filesystem::path& homeOfItsOwn() {
    return home().path();
}

}  // namespace varuno::test
