// A fingerprint of a file's bytes, kept in place of the bytes to tell whether a save would change them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace varuno {

// The size and two hashes of 64 bits, computed independently of each other. A change that kept all three
// would go unsaved, and for bytes that nobody chose to that end, that is less likely than a failing disk.
struct FileDigest {
    std::size_t size = 0;
    std::uint64_t first = 0;
    std::uint64_t second = 0;

    bool operator==(const FileDigest&) const = default;
};

FileDigest digestOf(std::string_view bytes);

}  // namespace varuno
