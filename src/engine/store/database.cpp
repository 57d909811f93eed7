/*
 * Loads the preferences table whole and writes sets of changes as transactions. `Read` uses a
 * short-lived connection for each way of access, until one succeeds or finds damage. `Write` keeps
 * its connection between calls and drops it after a failure, so the next call opens and sets up a
 * new one. Both rely on `Connection` to carry its first error past the remaining steps.
 */
#include "engine/store/database.h"

#include <functional>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace rebloom {
namespace {

constexpr int busyTimeoutMilliseconds = 2000;

// With a WAL, FULL syncs the journal at each commit, so a finished commit survives a power loss.
// `value` has no declared type, so SQLite stores integers, decimals and texts without converting
// them.
constexpr const char* setUpSql =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = FULL;"
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

/// Ordinary access needs to write a shared index beside the file. The later ways read a disk that
/// is full, and one that is read-only.
enum class Access { Ordinary, PrivateIndex, Immutable };

std::string AddressOf(const std::filesystem::path& file, Access access) {
    std::string address = "file:";
    for (const char c : file.string()) {
        // These characters have a meaning in a URI, and a path that starts with two slashes would
        // read as a host name. "/a#b" becomes "file:%2fa%23b".
        const bool isSpecial = c == '%' || c == '?' || c == '#' || c == '/';
        address += isSpecial ? fmt::format("%{:02x}", int{c}) : std::string(1, c);
    }
    switch (access) {
        case Access::Ordinary:
            return address;
        case Access::PrivateIndex:
            // This VFS takes no file locks.
            return address + "?mode=ro&vfs=unix-none";
        case Access::Immutable:
            // SQLite neither locks an immutable file nor checks it for changes.
            return address + "?immutable=1";
    }
    return address;
}

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its size, because fetching may convert the value and change the
    // byte count. Passing the size keeps a text with a zero byte inside whole.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

std::optional<StoredValue> ValueOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        case SQLITE_TEXT:
            return TextOf(row, column);
        default:
            // Nulls and blobs end up here, and `ReadAll` skips their rows.
            return std::nullopt;
    }
}

void Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, index, *integer);
    } else if (const auto* decimal = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement, index, *decimal);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_STATIC means that SQLite makes no copy: the text must outlive the statement, as
        // the parameter list of `Run` does.
        sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

}  // namespace

/// Remembers its first failure and does nothing after it, so a run of steps needs one check.
class Database::Connection {
public:
    using RowHandler = std::function<void(sqlite3_stmt*)>;

    Connection(const std::filesystem::path& file, Access access) {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
        // A failed open usually still leaves a handle to close, and closing null does nothing, so
        // the destructor needs no check.
        status = sqlite3_open_v2(AddressOf(file, access).c_str(), &handle, flags, nullptr);
        sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
        if (access == Access::PrivateIndex) {
            // Must precede the first access to the database: SQLite then keeps the WAL index in
            // its own memory instead of a `-shm` file.
            Execute("PRAGMA locking_mode = EXCLUSIVE");
        }
    }

    /// Rolls back a transaction that is still open.
    ~Connection() { sqlite3_close(handle); }

    bool Failed() const { return status != SQLITE_OK; }
    std::string Failure() const { return sqlite3_errstr(status); }

    void Execute(const char* sql) {
        if (!Failed()) {
            status = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        }
    }

    void Run(
        const char* sql, std::initializer_list<StoredValue> parameters,
        const RowHandler& onRow = [](sqlite3_stmt*) {}) {
        sqlite3_stmt* statement = nullptr;
        if (!Failed()) {
            status = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        }
        if (Failed()) {
            return;
        }
        // SQLite numbers parameters from 1, but result columns from 0.
        int index = 1;
        for (const StoredValue& parameter : parameters) {
            Bind(statement, index++, parameter);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            onRow(statement);
        }
        // A failed step ends the loop just as the last row does; finalizing returns the step's
        // error.
        status = sqlite3_finalize(statement);
    }

    Contents ReadAll() {
        // Closing must not fold the journal into a file that turns out to be damaged.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        bool isSound = true;
        Run("PRAGMA integrity_check", {}, [&](auto* row) { isSound &= TextOf(row, 0) == "ok"; });
        if (!isSound) {
            // The check reports damage as rows of text while the statement itself succeeds, so the
            // status is set by hand. The queries below then do nothing.
            status = SQLITE_CORRUPT;
        }

        Contents contents;
        bool hasTable = false;
        // A missing table gives no rows here, so a database without one reads as empty instead of
        // failing in the SELECT.
        Run("PRAGMA table_info(preferences)", {}, [&](auto*) { hasTable = true; });
        if (hasTable) {
            Run("SELECT key, value FROM preferences", {}, [&](auto* row) {
                if (auto value = ValueOf(row, 1)) {
                    contents.values.emplace(TextOf(row, 0), std::move(*value));
                }
            });
        }
        if (Failed()) {
            // Preparing the SELECT gives this general error when a column it names is missing.
            const bool hasOtherColumns = status == SQLITE_ERROR;
            const bool isDamaged =
                status == SQLITE_CORRUPT || status == SQLITE_NOTADB || hasOtherColumns;
            return {{}, Failure(), isDamaged};
        }
        return contents;
    }

private:
    sqlite3* handle = nullptr;
    int status;
};

Database::Database(std::filesystem::path file) : file(std::move(file)) {}

Database::~Database() = default;

Database::Contents Database::Read(const std::filesystem::path& file) {
    Contents contents;
    std::error_code error;
    // Checked first, because an ordinary open would create the file.
    if (std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found) {
        return contents;
    }
    for (const Access access : {Access::Ordinary, Access::PrivateIndex, Access::Immutable}) {
        // The temporary connection closes at the end of this statement, before the next way is
        // tried.
        contents = Connection(file, access).ReadAll();
        if (contents.failure.empty() || contents.isDamaged) {
            break;
        }
    }
    return contents;
}

std::optional<std::string> Database::Write(const StoreChanges& changes) {
    if (!connection) {
        std::error_code error;
        // The error is ignored because a directory that is still missing makes the open below
        // fail.
        std::filesystem::create_directories(file.parent_path(), error);
        connection = std::make_unique<Connection>(file, Access::Ordinary);
        connection->Execute(setUpSql);
    }
    // IMMEDIATE takes the write lock now, so waiting for another writer happens before any change
    // is made.
    connection->Execute("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        if (value) {
            connection->Run("REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, *value});
        } else {
            connection->Run("DELETE FROM preferences WHERE key = ?", {key});
        }
    }
    connection->Execute("COMMIT");
    if (connection->Failed()) {
        // The connection is destroyed once its message has been copied, and closing it rolls back
        // what was not committed.
        return std::exchange(connection, nullptr)->Failure();
    }
    return std::nullopt;
}

}  // namespace rebloom
