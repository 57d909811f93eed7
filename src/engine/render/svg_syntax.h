#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rebloom {

/// The first broken tag or path in SVG text, with its line. The rasteriser passes over these in
/// silence, and draws a picture with parts missing.
std::optional<std::string> FindSvgFault(std::string_view svg);

}  // namespace rebloom
