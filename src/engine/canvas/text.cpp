/*
 * Draws a label whose layout is cached. SetText drops the cache, and Arranged rebuilds it when the
 * text, box or a layout setting has changed. Paint calls Arranged before it reads the glyphs, so
 * drawing needs no earlier layout call.
 */
#include "engine/canvas/text.h"

#include <charconv>
#include <limits>

#include "engine/canvas/brush.h"
#include "engine/canvas/canvases.h"

namespace rebloom {

REGISTER_COMPONENT(Text);

void Text::SetText(std::string_view newText) {
    if (text != newText) {
        text = newText;
        arrangedFor.reset();
        FitBox();
    }
}

void Text::SetNumber(int number) {
    // digits10 is 9 for a 32-bit int, which makes 11 characters, just enough for -2147483648.
    char digits[std::numeric_limits<int>::digits10 + 2];  // and a sign
    SetText({digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

const TextLayout& Text::Arranged() const {
    const TextBox box{Box().Size(), size, size * minScale, wrap, align.Middle()};
    // An empty `arrangedFor` equals no box, so a reset by SetText leads to a new layout even in
    // the same box.
    if (std::exchange(arrangedFor, box) != box) {
        layout.Arrange(text, GetScene().Get<Canvases>().GetFont(), box);
    }
    return layout;
}

void Text::Paint(Brush& brush, const Rect& box) const {
    const float fontSize = Arranged().FontSize();
    const float pixelsPerEm = fontSize * brush.TexelsPerUnit();
    const auto paintLayer = [&](GlyphLayer layer, Color tint) {
        for (const auto& [character, pen] : layout.Glyphs()) {
            const auto& [sprite, bounds] = brush.atlas.GetGlyph(character, pixelsPerEm, layer);
            const Vec2 origin = box.min + pen;
            brush.Fill({origin + bounds.min * fontSize, origin + bounds.max * fontSize}, sprite,
                       tint);
        }
    };

    // The outlines of all glyphs go down first, so that none covers a neighbour's face.
    if (outline.a > 0.0f) {
        paintLayer(GlyphLayer::Outline, outline.WithAlpha(outline.a * color.a));
    }
    paintLayer(GlyphLayer::Face, color);
}

void Text::OnEnable() {
    FitBox();
}

void Text::FitBox() {
    auto* ownBox = fitWidth && IsRunning() ? GetComponent<RectTransform>() : nullptr;
    if (ownBox) {
        // LineWidth is in ems: at size 48, a line of 2.5 ems makes the box 120 units wide.
        ownBox->SetLength(0, LineWidth(text, GetScene().Get<Canvases>().GetFont()) * size);
    }
}

}  // namespace rebloom
