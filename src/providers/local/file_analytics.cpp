/*
 * Gathers events as JSON lines in memory and appends them to a file at intervals or on demand. The
 * buffer is cleared only after a successful write, so a failed one is tried again later.
 */
#include "providers/local/file_analytics.h"

#include <fstream>

#include "engine/store/preferences.h"

namespace rebloom {

namespace fs = std::filesystem;

void FileAnalytics::ReportEvent(std::string_view name) {
    Buffer(fmt::format("{{\"name\":{}}}\n", Json(name).Text()));
}

void FileAnalytics::ReportEvent(std::string_view name, std::string_view parameters) {
    // The parameters go in as they stand, so a line break or malformed JSON in them would spoil
    // the line.
    Buffer(fmt::format("{{\"name\":{},\"parameters\":{}}}\n", Json(name).Text(), parameters));
}

void FileAnalytics::Buffer(const std::string& line) {
    // A line that would take the buffer past the limit is dropped.
    if (std::cmp_less_equal(buffer.size() + line.size(), sizeLimit)) {
        buffer += line;
    }
}

void FileAnalytics::Update() {
    timeSinceSend += GetTime().unscaledDelta;
    if (timeSinceSend >= sendInterval) {
        SendEventsBuffer();
    }
}

void FileAnalytics::SendEventsBuffer() {
    // Reset even if nothing gets written, so the next timed attempt waits a full interval.
    timeSinceSend = 0.0f;
    const fs::path& directory = GetScene().Get<Preferences>().Directory();
    if (buffer.empty() || directory.empty() || !configuration.dataSending) {
        return;
    }
    // Only the first failure in a row is logged.
    const bool wasFailing = std::exchange(isFailing, !AppendBuffer(directory));
    if (!isFailing) {
        buffer.clear();
    } else if (!wasFailing) {
        // No warning: the store gives the one that a full disk deserves.
        LogInfo("Analytics events cannot be written to {}, and wait.", directory.string());
    }
}

bool FileAnalytics::AppendBuffer(const fs::path& directory) const {
    const fs::path path = directory / "analytics.jsonl";
    std::error_code error;
    std::uintmax_t size = fs::is_regular_file(path, error) ? fs::file_size(path, error) : 0;
    if (std::cmp_greater(size + buffer.size(), sizeLimit)) {
        fs::rename(path, directory / "analytics.1.jsonl", error);
        if (error) {
            return false;
        }
        size = 0;
    }

    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << buffer;
    // Closing flushes the stream, so a failed write may show only in the test after it.
    file.close();
    if (!file) {
        fs::resize_file(path, size, error);  // leaves no half line behind
    }
    return bool(file);
}

REGISTER_COMPONENT(FileAnalytics);

}  // namespace rebloom
