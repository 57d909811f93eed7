#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rebloom {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// Replaces the file with all of `text`, or fails and leaves it as it was.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
/// The directory that holds the running program; the build links "content" into it.
std::filesystem::path ProgramDirectory();

}  // namespace rebloom
