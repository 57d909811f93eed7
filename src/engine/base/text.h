#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rebloom {

/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The same under every locale. White space around the number and a leading sign are allowed;
/// anything else, an overflow or a number that is not finite gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace rebloom
