// The store's records as the JSON texts of their files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "store/MyData.h"
#include "store/disk/Files.h"

namespace varuno {

// The bytes that a save writes. Always valid JSON, whatever the names hold. Room is made at once for
// about `expectedSize` bytes, the size of the file's last print.
std::string toJson(const MyData& myData, File file, std::size_t expectedSize = 0);

// Replaces the file's member of myData. False, with nothing changed, when the bytes are not JSON or have
// the wrong shape. A member that a record can do without is taken as absent when its value makes no
// sense, and that value is kept until the member is set.
[[nodiscard]] bool fromJson(MyData& myData, File file, std::string_view bytes);

// The bytes are a JSON object or array.
bool isJsonTable(std::string_view bytes);

}  // namespace varuno
