#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace rebloom {

/// Straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

inline Pixel ToPixel(Color color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Pixels in memory, row by row from the top. Texture coordinate (0, 0) is the top left corner.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// All clear.
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Copies `patch`, which must fit, with its top left corner at (x, y).
    void Paste(int x, int y, const Bitmap& patch);
};

/// The size that SVG text gives itself; nothing when it is no whole picture, or an absurd one.
std::optional<Vec2> SizeOfSvg(std::string_view svg);
/// Draws SVG text, stretched to this size. Nothing for bad SVG.
std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height);

/// False, with a warning in the log, when the file can't be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace rebloom
