#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace rebloom {

/// Reads "540x960". Nothing for other text, or for a side outside 1 to 8192.
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace rebloom
