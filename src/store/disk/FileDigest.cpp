#include "store/disk/FileDigest.h"

#include <bit>
#include <cstring>

namespace varuno {
namespace {

// Odd constants with their bits well mixed, different for each hash.
constexpr std::uint64_t firstSeed = 0x9E3779B97F4A7C15;
constexpr std::uint64_t firstFactor = 0xC2B2AE3D27D4EB4F;
constexpr std::uint64_t firstScramble = 0x165667B19E3779F9;
constexpr std::uint64_t secondSeed = 0xD6E8FEB86659FD93;
constexpr std::uint64_t secondFactor = 0xFF51AFD7ED558CCD;
constexpr std::uint64_t secondScramble = 0xC4CEB9FE1A85EC53;

// Spreads every bit of the value over all the bits of the result.
constexpr std::uint64_t mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= secondFactor;
    value ^= value >> 33;
    value *= secondScramble;
    value ^= value >> 33;
    return value;
}

struct Hashes {
    std::uint64_t first = firstSeed;
    std::uint64_t second = secondSeed;

    void add(std::uint64_t word) {
        first = std::rotl(first + word * firstFactor, 31) * firstScramble;
        second = std::rotl(second ^ (word * secondFactor), 27) * secondScramble + firstSeed;
    }
};

}  // namespace

FileDigest digestOf(std::string_view bytes) {
    Hashes hashes;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hashes.add(word);
    }
    // The last bytes, with the count of them so that trailing zeros tell.
    std::uint64_t last = 0;
    if (at < bytes.size()) std::memcpy(&last, bytes.data() + at, bytes.size() - at);
    hashes.add(last);
    hashes.add(bytes.size());
    return {bytes.size(), mixed(hashes.first), mixed(hashes.second ^ firstFactor)};
}

}  // namespace varuno
