#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/stored_value.h"

namespace rebloom {

/// The file behind the preferences: one SQLite table of keys and values.
class Database {
public:
    struct Contents {
        StoredValues values;
        std::string failure;     // empty when the file was read, or does not exist yet
        bool isDamaged = false;  // the fault is in the file, not in the disk or our rights
    };

    static Contents Read(const std::filesystem::path& file);

    explicit Database(std::filesystem::path file);
    ~Database();

    /// Applies all the changes or none of them, and returns the reason if none.
    std::optional<std::string> Write(const StoreChanges& changes);

private:
    class Connection;

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;  // opened by the first write, dropped by a failed one
};

}  // namespace rebloom
