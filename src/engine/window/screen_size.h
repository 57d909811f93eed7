#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace rebloom {

/// Reads "540x960". Nothing for other text, or for a side outside 1 to 8192.
std::optional<Vec2> ParseScreenSize(std::string_view text);
/// For an option's check: empty for a size that reads, else what was expected.
std::string ScreenSizeComplaint(std::string_view text);

}  // namespace rebloom
