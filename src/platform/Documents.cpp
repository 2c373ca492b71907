#include "platform/Documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <utility>

namespace varuno {
namespace {

constexpr mode_t ownerOnly = 0600;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code tooLarge(std::string& bytes) {
    bytes.clear();
    bytes.shrink_to_fit();
    return std::make_error_code(std::errc::file_too_large);
}

// A file whose size tells is refused unread; a device or a pipe that never ends is cut at the limit.
bool isTooLarge(int descriptor) {
    struct stat about {};
    return ::fstat(descriptor, &about) == 0 && S_ISREG(about.st_mode) &&
           static_cast<std::uintmax_t>(about.st_size) > Documents::largestFile;
}

std::error_code outcomeOf(int status) {
    return status == 0 ? std::error_code{} : lastError();
}

class OpenFile {
public:
    // Non-blocking, so that a pipe in a file's place cannot hang the app.
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, ownerOnly)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace

Documents::Documents(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder_, reportedByTheFirstWrite);
}

bool Documents::exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::symlink_status(pathOf(name), error).type() !=
           std::filesystem::file_type::not_found;
}

bool Documents::isRegularFile(std::string_view name) const {
    std::error_code error;
    return std::filesystem::symlink_status(pathOf(name), error).type() == std::filesystem::file_type::regular;
}

std::error_code Documents::read(std::string_view name, std::string& bytes) const {
    const OpenFile file(pathOf(name), O_RDONLY);
    if (!file.isOpen()) return lastError();
    bytes.clear();
    if (isTooLarge(file.descriptor())) return tooLarge(bytes);
    std::array<char, 65536> block;
    while (true) {
        const ssize_t count = ::read(file.descriptor(), block.data(), block.size());
        if (count == 0) return {};
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
        if (bytes.size() > largestFile) return tooLarge(bytes);
        if (count < 0 && errno != EINTR) return lastError();
    }
}

std::error_code Documents::write(std::string_view name, std::string_view bytes) {
    const OpenFile file(pathOf(name), O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return lastError();
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count >= 0) bytes.remove_prefix(static_cast<std::size_t>(count));
        if (count < 0 && errno != EINTR) return lastError();
    }
    return outcomeOf(::fsync(file.descriptor()));
}

std::error_code Documents::rename(std::string_view from, std::string_view to) {
    std::error_code error;
    std::filesystem::rename(pathOf(from), pathOf(to), error);
    return error;
}

std::error_code Documents::remove(std::string_view name) {
    std::error_code error;
    std::filesystem::remove(pathOf(name), error);
    return error;
}

std::error_code Documents::flush() {
    const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    return folder.isOpen() ? outcomeOf(::fsync(folder.descriptor())) : lastError();
}

}  // namespace varuno
