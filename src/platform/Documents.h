// The app's documents folder, as the few file operations that a safe save is made of.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace varuno {

// Files are named relative to the folder. The operations are virtual so that tests can make them fail.
class Documents {
public:
    // Far more than the largest store: 50,000 lessons take about 13 MB.
    static constexpr std::size_t largestFile = std::size_t{64} << 20;

    explicit Documents(std::filesystem::path folder);
    virtual ~Documents() = default;

    std::filesystem::path pathOf(std::string_view name) const { return folder_ / name; }

    // True for anything of that name, readable or not.
    virtual bool exists(std::string_view name) const;

    // A file, not a folder, a link or a device.
    virtual bool isRegularFile(std::string_view name) const;

    // An absent file gives std::errc::no_such_file_or_directory, and one longer than largestFile
    // std::errc::file_too_large, read no further than that.
    virtual std::error_code read(std::string_view name, std::string& bytes) const;

    // Creates or overwrites the file and returns once its bytes are on the disk. Not atomic.
    virtual std::error_code write(std::string_view name, std::string_view bytes);

    // Atomic; replaces a file named `to`.
    virtual std::error_code rename(std::string_view from, std::string_view to);

    // An absent file is no error.
    virtual std::error_code remove(std::string_view name);

    // Puts the creations, renamings and removals made so far on the disk.
    virtual std::error_code flush();

private:
    std::filesystem::path folder_;
};

}  // namespace varuno
