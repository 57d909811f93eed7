#pragma once

#include <filesystem>

namespace rebloom {

/// Claims a directory for as long as it lives. It writes nothing, so it works on a read-only disk,
/// and the system releases it when the process dies, so it is never stale.
class DirectoryLock {
public:
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool IsHeldElsewhere() const { return isHeldElsewhere; }

private:
    int descriptor;
    bool isHeldElsewhere;
};

}  // namespace rebloom
