/*
 * Converts colours between hex text and floats from 0 to 1, with eight bits to a channel.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/core.h>

#include "engine/base/math.h"

namespace rebloom {

std::optional<Color> ParseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    // Stopping short of the end means that some character was not a hex digit. Eight digits at
    // most always fit into 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // Without alpha the colour is opaque: "#ff8000" becomes ff8000ff.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255.0f;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.0f); };
    const std::string rgb =
        fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    // Alpha is left out when it rounds to 255, so 0.999 is written as opaque.
    return byte(color.a) == 0xff ? rgb : fmt::format("{}{:02x}", rgb, byte(color.a));
}

}  // namespace rebloom
