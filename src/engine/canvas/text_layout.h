#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace rebloom {

class Font;

/// What a text has to fit, in canvas units.
struct TextBox {
    Vec2 size{0.0f};
    float fontSize = 0.0f;
    float minFontSize = 0.0f;
    bool wrap = false;
    Vec2 alignment{0.5f};  // (0, 0) is the bottom left

    bool operator==(const TextBox&) const = default;
};

/// A text broken into lines at the largest font size that fits its box. Lines break at line
/// feeds and, when wrapping, at spaces: a word is never split.
class TextLayout {
public:
    struct Glyph {
        char32_t character;
        Vec2 pen;  // on the baseline, from the box's bottom left
    };

    void Arrange(std::string_view text, const Font& font, const TextBox& box);

    /// Spaces have no glyph.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    Vec2 Size() const;
    /// The text does not fit even at the smallest size allowed.
    bool Overflows() const { return overflows; }

private:
    struct Line {
        std::string_view text;  // valid during `Arrange` only
        float width;            // in ems
    };

    void BreakLines(std::string_view text, const Font& font, float maxWidth);
    void PlaceGlyphs(const Font& font, const TextBox& box);

    std::vector<Line> lines;
    std::vector<Glyph> glyphs;
    float fontSize = 0.0f;
    bool overflows = false;
};

/// The width of one line, in ems.
float LineWidth(std::string_view line, const Font& font);

}  // namespace rebloom
