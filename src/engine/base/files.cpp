/*
 * Reads whole files and replaces them by way of a draft beside the target, so that the final path
 * holds either the old text or the new. Failures come back as an empty optional or false.
 */
#include "engine/base/files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace rebloom {
namespace {

bool WriteDurably(const std::filesystem::path& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    // The bytes must be on disk before the caller renames the draft over the old file.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // `fclose` stands first, so that a failed write still closes the file.
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, yet still gives an empty string and not
    // nullopt.
    text << file.rdbuf();
    return std::move(text).str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path draft = path.string() + ".draft";
    if (WriteDurably(draft, text) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(draft.c_str());
    return false;
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace rebloom
