#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/stored_value.h"

namespace rebloom {

class DirectoryLock;
class StoreWriter;

/// The player's saved state: integers, decimals and texts under keys. Reads come from memory and
/// writes reach the disk on another thread, so no call here waits for it. A flush makes all the
/// writes up to the end of its frame durable together, or none of them.
class Preferences {
public:
    /// A store that lives in memory only.
    Preferences();
    /// Keeps whatever was written, flushed or not.
    ~Preferences();

    /// Opens `preferences.db` in `directory`, creating both as needed. Fails, with an error in the
    /// log, only when another game is using the directory: a damaged store is set aside, and a disk
    /// that takes no writes is tried again later.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& directory);

    bool HasKey(std::string_view key) const;
    /// A missing key, or one that holds another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    /// Asks for a commit at the end of this frame.
    void Flush() { flushRequested = true; }

    /// The engine's last step of a frame: hands a flushed frame to the disk as one transaction.
    void EndFrame();
    /// Blocks until the disk has taken or refused every frame handed to it. True if it took them.
    bool WaitForDisk();

    const StoredValues& All() const { return values; }
    /// The data directory, where the game's other files live too. Empty for a store in memory.
    const std::filesystem::path& Directory() const { return directory; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);

    std::filesystem::path directory;
    StoredValues values;
    StoreChanges changes;
    bool flushRequested = false;
    std::unique_ptr<DirectoryLock> lock;
    std::unique_ptr<StoreWriter> writer;  // after the lock, which must outlive the last write
};

}  // namespace rebloom
