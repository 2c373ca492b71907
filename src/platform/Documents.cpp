#include "platform/Documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

namespace varuno {
namespace {

constexpr mode_t ownerOnly = 0600;
// What is first read of a file that does not tell its size.
constexpr std::size_t firstBlock = 65536;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code tooLarge(std::string& bytes) {
    bytes.clear();
    bytes.shrink_to_fit();
    return std::make_error_code(std::errc::file_too_large);
}

// The size of a regular file; a device or a pipe does not tell it.
std::optional<std::uintmax_t> sizeOf(int descriptor) {
    struct stat about {};
    if (::fstat(descriptor, &about) != 0 || !S_ISREG(about.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(about.st_size);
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
    // A file whose size tells is refused unread; a device or a pipe that never ends is cut at the limit.
    const auto size = sizeOf(file.descriptor());
    if (size && *size > largestFile) return tooLarge(bytes);
    // Read in place: the lessons of years take megabytes, which a text grown block by block would copy
    // again and again. One byte more than the size shows the end in the same read.
    bytes.resize(size ? static_cast<std::size_t>(*size) + 1 : firstBlock);
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) bytes.resize(std::min(2 * length, largestFile + 1));
        const ssize_t count = ::read(file.descriptor(), bytes.data() + length, bytes.size() - length);
        if (count > 0) length += static_cast<std::size_t>(count);
        if (length > largestFile) return tooLarge(bytes);
        if (count == 0 || (count < 0 && errno != EINTR)) {
            const std::error_code error = count == 0 ? std::error_code{} : lastError();
            bytes.resize(length);
            return error;
        }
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
