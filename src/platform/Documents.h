// The app's documents folder, as the few file operations that a safe save is made of.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace varuno {

// What stands under a name: of the name itself, not of what a link points to.
enum class FileKind { Absent, Regular, Folder, Other };

// Files are named relative to the folder. A file in one of its folders is made or removed in that folder
// itself, never through a link put in its place. The operations are virtual so that tests can make them fail.
class Documents {
public:
    // Far more than any store: 50,000 lessons take about 13 MB. A save that would pass it is refused, so that
    // every file the app writes reads again.
    static constexpr std::size_t largestFile = std::size_t{1} << 30;
    // What is read of a device or a pipe, which does not tell its size, before it is taken for endless.
    static constexpr std::size_t largestStream = std::size_t{64} << 20;

    explicit Documents(std::filesystem::path folder, std::size_t sizeLimit = largestFile);
    virtual ~Documents() = default;

    std::filesystem::path pathOf(std::string_view name) const { return folder_ / name; }
    std::size_t sizeLimit() const { return sizeLimit_; }

    // Gives the error of a look that failed for another reason than an absent file.
    virtual std::error_code kindOf(std::string_view name, FileKind& kind) const;

    // True for anything of that name, and for a name that cannot be looked at.
    bool exists(std::string_view name) const;
    // A file, not a folder, a link or a device.
    bool isRegularFile(std::string_view name) const;
    // A folder, not a link to one, that holds nothing.
    virtual bool isEmptyFolder(std::string_view name) const;

    // An absent file gives std::errc::no_such_file_or_directory, and one longer than the size limit
    // std::errc::file_too_large, read no further than that. Memory short throws std::bad_alloc.
    virtual std::error_code read(std::string_view name, std::string& bytes) const;

    // Between two tries of a look or a read that failed.
    virtual void pauseBeforeTryingAgain() const;

    // Creates the file, where nothing may stand yet, so that nothing is ever written through a link or into
    // a file that another made. Returns once its bytes are on the disk. Not atomic.
    virtual std::error_code write(std::string_view name, std::string_view bytes);

    // Atomic; replaces a file named `to`.
    virtual std::error_code rename(std::string_view from, std::string_view to);

    // An absent file is no error; a folder goes only when it is empty.
    virtual std::error_code remove(std::string_view name);

    virtual std::error_code makeFolder(std::string_view name);

    // Puts the creations, renamings and removals made so far in the folder, or in one of its folders, on the
    // disk.
    virtual std::error_code flush();
    virtual std::error_code flushFolder(std::string_view name);

private:
    std::filesystem::path folder_;
    std::size_t sizeLimit_;
};

}  // namespace varuno
