#include "platform/Documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>

namespace varuno {
namespace {

constexpr mode_t ownerOnly = 0600;
constexpr mode_t folderOfOwnerOnly = 0700;
// What is first read of a file that does not tell its size.
constexpr std::size_t firstBlock = 65536;
// Long enough for a passing fault of the disk to pass, short enough not to be seen at start.
constexpr std::chrono::milliseconds pauseBetweenTries{30};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code tooLarge(std::string& bytes) {
    bytes.clear();
    bytes.shrink_to_fit();
    return std::make_error_code(std::errc::file_too_large);
}

std::error_code outcomeOf(int status) {
    return status == 0 ? std::error_code{} : lastError();
}

class OpenFile {
public:
    // Non-blocking, so that a pipe in a file's place cannot hang the app. The path is taken from `folder`.
    OpenFile(const std::filesystem::path& path, int flags, int folder = AT_FDCWD) {
        do {
            descriptor_ = ::openat(folder, path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, ownerOnly);
        } while (descriptor_ < 0 && errno == EINTR);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

    // The size of a regular file; a device or a pipe does not tell it.
    std::error_code sizeOf(std::optional<std::uintmax_t>& size) const {
        struct stat about {};
        if (::fstat(descriptor_, &about) != 0) return lastError();
        if (S_ISREG(about.st_mode)) size = static_cast<std::uintmax_t>(about.st_size);
        return {};
    }

private:
    int descriptor_ = -1;
};

// Where a name of the documents folder is made or removed. A name in one of its folders is reached through
// that folder opened itself, never through a link put in its place, which would lead out of the documents.
class Place {
public:
    Place(const std::filesystem::path& path, bool isInAFolder)
        : folder_(isInAFolder ? std::optional<OpenFile>(std::in_place, path.parent_path(),
                                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW)
                              : std::nullopt),
          path_(isInAFolder ? path.filename() : path) {}

    bool isOpen() const { return !folder_ || folder_->isOpen(); }
    int folder() const { return folder_ ? folder_->descriptor() : AT_FDCWD; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::optional<OpenFile> folder_;
    std::filesystem::path path_;
};

bool isInAFolder(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

std::error_code removeFrom(const Place& place) {
    if (!place.isOpen()) return lastError();
    const int status = ::unlinkat(place.folder(), place.path().c_str(), 0);
    return status == 0 || errno == ENOENT ? std::error_code{} : lastError();
}

// Read in place: the lessons of years take megabytes, which a text grown block by block would copy again and
// again. One byte more than the size shows the end in the same read.
std::error_code readWhole(int descriptor, std::optional<std::uintmax_t> size, std::size_t limit,
                          std::string& bytes) {
    bytes.resize(size ? static_cast<std::size_t>(*size) + 1 : std::min(firstBlock, limit + 1));
    std::size_t length = 0;
    while (true) {
        if (length == bytes.size()) bytes.resize(std::min(2 * length, limit + 1));
        const ssize_t count = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        if (count > 0) length += static_cast<std::size_t>(count);
        if (length > limit) return tooLarge(bytes);
        if (count == 0 || (count < 0 && errno != EINTR)) {
            const std::error_code error = count == 0 ? std::error_code{} : lastError();
            bytes.resize(length);
            return error;
        }
    }
}

}  // namespace

Documents::Documents(std::filesystem::path folder, std::size_t sizeLimit)
    : folder_(std::move(folder)), sizeLimit_(sizeLimit) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folder_, reportedByTheFirstWrite);
}

std::error_code Documents::kindOf(std::string_view name, FileKind& kind) const {
    struct stat about {};
    if (::lstat(pathOf(name).c_str(), &about) == 0) {
        kind = S_ISREG(about.st_mode)   ? FileKind::Regular
               : S_ISDIR(about.st_mode) ? FileKind::Folder
                                        : FileKind::Other;
        return {};
    }
    kind = FileKind::Absent;
    return errno == ENOENT ? std::error_code{} : lastError();
}

bool Documents::exists(std::string_view name) const {
    FileKind kind{};
    return kindOf(name, kind) || kind != FileKind::Absent;
}

bool Documents::isRegularFile(std::string_view name) const {
    FileKind kind{};
    return !kindOf(name, kind) && kind == FileKind::Regular;
}

bool Documents::isEmptyFolder(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::symlink_status(pathOf(name), error)) &&
           std::filesystem::is_empty(pathOf(name), error) && !error;
}

std::error_code Documents::read(std::string_view name, std::string& bytes) const {
    const OpenFile file(pathOf(name), O_RDONLY);
    if (!file.isOpen()) return lastError();
    bytes.clear();
    // A file whose size tells is refused unread; a device or a pipe that never ends is cut at the limit.
    std::optional<std::uintmax_t> size;
    if (const auto error = file.sizeOf(size)) return error;
    if (size && *size > sizeLimit_) return tooLarge(bytes);
    return readWhole(file.descriptor(), size, size ? sizeLimit_ : std::min(sizeLimit_, largestStream), bytes);
}

void Documents::pauseBeforeTryingAgain() const {
    std::this_thread::sleep_for(pauseBetweenTries);
}

std::error_code Documents::write(std::string_view name, std::string_view bytes) {
    const Place place(pathOf(name), isInAFolder(name));
    if (!place.isOpen()) return lastError();
    const OpenFile file(place.path(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, place.folder());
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
    if (isInAFolder(name)) return removeFrom(Place(pathOf(name), true));
    std::error_code error;
    std::filesystem::remove(pathOf(name), error);
    return error;
}

std::error_code Documents::makeFolder(std::string_view name) {
    return outcomeOf(::mkdir(pathOf(name).c_str(), folderOfOwnerOnly));
}

std::error_code Documents::flush() {
    return flushFolder({});
}

std::error_code Documents::flushFolder(std::string_view name) {
    const OpenFile folder(pathOf(name), O_RDONLY | O_DIRECTORY);
    return folder.isOpen() ? outcomeOf(::fsync(folder.descriptor())) : lastError();
}

}  // namespace varuno
