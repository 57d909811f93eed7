/*
 * Splits the text at its first 'x' and accepts it only if both halves are whole numbers in range.
 */
#include "engine/window/screen_size.h"

#include <charconv>

namespace rebloom {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    constexpr int longestSide = 8192;
    int side = 0;
    // Parsing stops at the first character that is no digit, so "540 " fails. Empty or overflowing
    // text leaves `side` at 0, which the range check refuses.
    const bool isWhole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isWhole && side >= 1 && side <= longestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<Vec2> ParseScreenSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    // A second 'x' lands in this half and fails there.
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2(*width, *height)) : std::nullopt;
}

std::string ScreenSizeComplaint(std::string_view text) {
    return ParseScreenSize(text) ? "" : "expected a size such as 540x960";
}

}  // namespace rebloom
