/*
 * Serves reads from memory and gathers changes by key until a flushed frame ends. `Open` claims
 * the directory, reads the file and then decides whether the store gets a writer. Setters update
 * `values` and `changes` together, and `EndFrame` passes the gathered batch on. Without a writer
 * the store still works, but its batches are dropped.
 */
#include "engine/store/preferences.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/store/database.h"
#include "engine/store/directory_lock.h"
#include "engine/store/store_writer.h"

namespace rebloom {
namespace {

namespace fs = std::filesystem;

fs::path UnusedDamagedName(const fs::path& file) {
    std::error_code error;
    fs::path name = file.string() + ".damaged";
    // Tries "preferences.db.damaged", then "preferences.db.damaged-2", "-3" and so on. A failed
    // check counts as a free name, which ends the loop.
    for (int number = 2; fs::exists(name, error); ++number) {
        name = fmt::format("{}.damaged-{}", file.string(), number);
    }
    return name;
}

/// Moves a damaged store away with its journal, which may hold the only copy of recent writes.
bool SetAside(const fs::path& file, const std::string& damage) {
    const fs::path name = UnusedDamagedName(file);
    std::error_code error;
    // The main file goes first: if it cannot move, nothing has, and `Open` leaves the store alone.
    fs::rename(file, name, error);
    if (error) {
        return false;
    }
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        // SQLite finds a journal by the database's name plus a suffix, so both must be renamed
        // alike. Errors are ignored, since some of these files may not exist.
        fs::rename(file.string() + companion, name.string() + companion, error);
    }
    LogWarning("The saved game is damaged ({}). It is kept as {}, and a new game starts.", damage,
               name.string());
    return true;
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
    // `EndFrame` submits nothing unless a flush was requested.
    Flush();
    EndFrame();
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& directory) {
    std::error_code error;  // shows again, and is reported, at the first write
    fs::create_directories(directory, error);

    auto store = std::make_unique<Preferences>();
    store->directory = directory;
    // Claimed before the read, so that a second game stops here without touching the store.
    store->lock = std::make_unique<DirectoryLock>(directory);
    if (store->lock->IsHeldElsewhere()) {
        LogError("Another game is already running on the data directory {}.", directory.string());
        return nullptr;
    }

    const fs::path file = directory / "preferences.db";
    Database::Contents contents = Database::Read(file);
    // After a successful move `contents.values` is empty, so the game starts afresh with a writer.
    if (!contents.failure.empty() && !(contents.isDamaged && SetAside(file, contents.failure))) {
        // Writing a fresh game's state over progress that we could not read would destroy it.
        LogWarning(
            "The saved game {} cannot be read ({}). It is left alone, and this game will "
            "not be saved.",
            file.string(), contents.failure);
        return store;
    }
    store->values = std::move(contents.values);
    store->writer = std::make_unique<StoreWriter>(file);
    return store;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    // Types are not converted: after `SetInt("a", 1)`, `GetFloat("a", 5)` gives 5.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    using Limits = std::numeric_limits<int>;
    const auto* value = Find<std::int64_t>(key);
    // The file holds 64-bit integers: 3000000000 reads as 2147483647 where `int` has 32 bits.
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max()))
                 : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    using Limits = std::numeric_limits<float>;
    const auto* value = Find<double>(key);
    // Converting a double beyond the range of float would be undefined.
    return value ? static_cast<float>(std::clamp<double>(*value, Limits::lowest(), Limits::max()))
                 : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, StoredValue value) {
    // Equality includes the type, so replacing the integer 1 with the decimal 1.0 is a change.
    if (const auto found = values.find(key); found != values.end() && found->second == value) {
        return;
    }
    values.insert_or_assign(std::string(key), value);
    // A later change to the same key replaces this one, so a batch holds just the last state of
    // each key.
    changes.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        // An empty entry tells `Database::Write` to delete the row.
        changes.insert_or_assign(std::string(key), std::nullopt);
    }
}

void Preferences::EndFrame() {
    // The request is cleared even when there is nothing to write. Changes without a request stay
    // for a later flush.
    if (!std::exchange(flushRequested, false) || changes.empty()) {
        return;
    }
    // Taken out even without a writer, so that changes do not pile up.
    StoreChanges frame = std::exchange(changes, {});
    if (writer) {
        writer->Submit(std::move(frame));
    }
}

bool Preferences::WaitForDisk() {
    return writer && writer->Wait();
}

}  // namespace rebloom
