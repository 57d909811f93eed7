#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rebloom {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the first row
    std::vector<uint8_t> coverage;
};

enum class GlyphLayer {
    Face,
    /// The band around the face, with a lip below it.
    Outline,
};

/// The game's one typeface. Measures are in ems, so layout is the same on every screen. A
/// character that the typeface lacks is measured and drawn as its missing-glyph mark.
class Font {
public:
    static constexpr float lineHeight = 1.2f;
    static constexpr float capitalHeight = 0.78f;

    Font();
    ~Font();

    float Advance(char32_t character) const;
    GlyphBitmap Rasterize(char32_t character, int pixelsPerEm, GlyphLayer layer) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace rebloom
