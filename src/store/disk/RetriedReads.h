// Looks and reads that a passing failure does not stop, and what a start does with one that lasts.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "platform/Documents.h"

namespace varuno {

// A file whose bytes could not be read. It is not damaged, and nothing may replace it.
struct UnreadFile {
    std::string name;
    std::error_code error;
};

// Both try again when the first tries fail for another reason than an absent file.
std::error_code kindOfRetried(const Documents& documents, std::string_view name, FileKind& kind);
std::error_code readRetried(const Documents& documents, std::string_view name, std::string& bytes);

// What stands under the name will never read as a file, for whatever stands there is not one (a folder, a
// link to nothing, a device without end) or is far too large; it is in the way. Any other failure of a read
// may pass.
bool isInTheWay(std::error_code readError);

}  // namespace varuno
