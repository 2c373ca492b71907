// The store's first reader, which parses a whole tree before it reads the records, and its first printer:
// kept to check that the app reads and prints every file exactly as they did.
#pragma once

#include <string>
#include <string_view>

#include "store/MyData.h"
#include "store/disk/Files.h"

namespace varuno {

[[nodiscard]] bool referenceFromJson(MyData& myData, File file, std::string_view bytes);
bool referenceIsJsonTable(std::string_view bytes);
std::string referenceToJson(const MyData& myData, File file);

}  // namespace varuno
