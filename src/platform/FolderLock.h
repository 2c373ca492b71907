// Claims a folder for this process. The system lets go of the claim when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace varuno {

class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool isHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

}  // namespace varuno
