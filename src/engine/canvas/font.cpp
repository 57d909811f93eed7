/*
 * Measures characters and renders them to coverage bitmaps through FreeType. Rasterize loads an
 * outline, renders its inside and a stroked band along its edge, and stamps both into one bitmap;
 * the outline layer also gets a lower lip, filled holes and a cut-out where the face goes. Without
 * a typeface, advances are 0 and bitmaps empty, so callers need no check of their own.
 */
#include "engine/canvas/font.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include "engine/base/log.h"

namespace rebloom {
namespace {

constexpr const char* typefaceFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// In ems. The typeface's boldest cut is too light for a small screen, so even the face is grown.
constexpr float faceGrowth = 0.022f;
// The band reaches this far out from the edge: 4.6 pixels at 40 pixels per em.
constexpr float outlineGrowth = 0.115f;
// Extra depth below the outline: 2.8, rounded to 3 rows, at 40 pixels per em.
constexpr float outlineLip = 0.07f;
constexpr float letterSpacing = 0.015f;

// The values are the signs by which Stamp multiplies coverage.
enum class Ink { Add = 1, Erase = -1 };

/// Draws a rendered glyph into `bitmap`, `drop` rows lower than it stands.
void Stamp(GlyphBitmap& bitmap, const FT_BitmapGlyphRec& glyph, Ink ink, int drop = 0) {
    const int left = glyph.left - bitmap.left;
    // Tops count upwards from the baseline but rows count downwards: a glyph with top 26 in a
    // bitmap with top 30 starts at row 4.
    const int top = bitmap.top - glyph.top + drop;
    const int right = std::min<int>(left + glyph.bitmap.width, bitmap.width);
    const int bottom = std::min<int>(top + glyph.bitmap.rows, bitmap.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        const uint8_t* row = glyph.bitmap.buffer + (y - top) * glyph.bitmap.pitch;
        for (int x = std::max(left, 0); x < right; ++x) {
            uint8_t& pixel = bitmap.coverage[y * bitmap.width + x];
            // The sum is made in int and clamped, so overlapping stamps saturate and do not wrap
            // round.
            pixel = std::clamp(pixel + static_cast<int>(ink) * row[x - left], 0, 255);
        }
    }
}

/// Covers what the outside cannot reach. The eye of an outlined "o" would else be a speck.
void FillHoles(GlyphBitmap& bitmap) {
    constexpr uint8_t solid = 255;
    // Everything starts solid, and the flood from the border restores the real coverage where it
    // arrives.
    std::vector<uint8_t> filled(bitmap.coverage.size(), solid);
    std::vector<std::pair<int, int>> open;
    const auto reach = [&](int x, int y) {
        const int index = y * bitmap.width + x;
        const bool isInside = x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height;
        // This one comparison does two jobs. Solid pixels already match, so they stop the flood,
        // and a restored pixel matches from then on, so it is queued only once. Partly covered
        // pixels let the flood through.
        if (isInside && filled[index] != bitmap.coverage[index]) {
            filled[index] = bitmap.coverage[index];
            open.emplace_back(x, y);
        }
    };

    for (int x = 0; x < bitmap.width; ++x) {
        reach(x, 0);
        reach(x, bitmap.height - 1);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        reach(0, y);
        reach(bitmap.width - 1, y);
    }
    // An explicit stack, so a large bitmap cannot exhaust the call stack.
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    bitmap.coverage = std::move(filled);
}

using RenderedGlyph = std::unique_ptr<FT_BitmapGlyphRec, void (*)(FT_BitmapGlyph)>;

/// Renders the loaded glyph's inside, or with a stroker the band along its edge. Empty on failure.
RenderedGlyph Render(FT_GlyphSlot slot, FT_Stroker stroker) {
    FT_Glyph glyph = nullptr;
    // Both conversions replace the glyph and free the one before, so a single release is enough on
    // failure, whichever step it was.
    if (FT_Get_Glyph(slot, &glyph) || (stroker && FT_Glyph_Stroke(&glyph, stroker, true)) ||
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        FT_Done_Glyph(glyph);
        glyph = nullptr;
    }
    return {reinterpret_cast<FT_BitmapGlyph>(glyph),
            [](FT_BitmapGlyph done) { FT_Done_Glyph(&done->root); }};
}

}  // namespace

// The const methods of Font write to this state, both the cached advances and the typeface's size
// and loaded glyph, so one Font must not be used from two threads at once.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face typeface = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font() : face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face->library) || FT_Stroker_New(face->library, &face->stroker) ||
        FT_New_Face(face->library, typefaceFile, 0, &face->typeface)) {
        LogError("Cannot read the typeface {}: no text will be shown", typefaceFile);
    }
}

Font::~Font() {
    // The stroker goes first because it was made from the library, which then takes the typeface
    // with it.
    FT_Stroker_Done(face->stroker);
    FT_Done_FreeType(face->library);
}

float Font::Advance(char32_t character) const {
    // A new entry starts at 0 and stays so without a typeface. Later calls for the character find
    // it in the map.
    const auto [entry, isNew] = face->advances.try_emplace(character);
    if (const FT_Face typeface = face->typeface; isNew && typeface) {
        FT_Fixed units = 0;
        // Unscaled advances are in font units: 600 of 1000 units per em give 0.6, or 0.615 with
        // the spacing.
        FT_Get_Advance(typeface, FT_Get_Char_Index(typeface, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / typeface->units_per_EM + letterSpacing;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelsPerEm, GlyphLayer layer) const {
    const FT_Face typeface = face->typeface;
    // Bitmap strikes are refused because the stroker needs an outline to follow.
    if (!typeface || FT_Set_Pixel_Sizes(typeface, 0, pixelsPerEm) ||
        FT_Load_Char(typeface, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }

    constexpr float stepsPerPixel = 64.0f;
    const bool isOutline = layer == GlyphLayer::Outline;
    const float growth = (isOutline ? outlineGrowth : faceGrowth) * pixelsPerEm;
    // The stroker takes its radius in 64ths of a pixel: 4.6 pixels become 294.
    FT_Stroker_Set(face->stroker, std::lround(growth * stepsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Each call copies the glyph out of the slot, so both can start from the same loaded outline.
    const RenderedGlyph inside = Render(typeface->glyph, nullptr);
    const RenderedGlyph edge = Render(typeface->glyph, face->stroker);
    if (!inside || !edge) {
        return {};
    }

    const int lip = isOutline ? std::lround(outlineLip * pixelsPerEm) : 0;
    GlyphBitmap bitmap;
    // The band surrounds the inside, so its extent, plus the lip, holds every stamp.
    bitmap.width = edge->bitmap.width;
    bitmap.height = edge->bitmap.rows + lip;
    bitmap.left = edge->left;
    bitmap.top = edge->top;
    bitmap.coverage.resize(bitmap.width * bitmap.height);
    Stamp(bitmap, *inside, Ink::Add);
    Stamp(bitmap, *edge, Ink::Add);
    if (isOutline) {
        Stamp(bitmap, *edge, Ink::Add, lip);
        FillHoles(bitmap);
        // Has to follow FillHoles, which would otherwise fill the cut-out again.
        Stamp(bitmap, *inside, Ink::Erase);  // or it would show through a fading face
    }
    return bitmap;
}

}  // namespace rebloom
