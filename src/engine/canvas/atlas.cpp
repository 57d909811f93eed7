/*
 * Rasterizes glyphs and pictures when first asked for, caches them by size step and returns
 * sprites that point into textures. Small bitmaps share pages, which are filled by shelves, that
 * is, rows of similar height; large pictures get a texture each. Nothing is evicted singly:
 * `BeginFrame` drops the whole cache once it has outgrown its limits. A sprite must therefore not
 * be kept beyond the next `BeginFrame`.
 */
#include "engine/canvas/atlas.h"

#include "engine/render/picture.h"

namespace rebloom {
namespace {

constexpr int pageSize = 2048;
// Checked only at the start of a frame, so a frame may go past it.
constexpr size_t maxPages = 3;
/// A larger picture gets a texture to itself. A few of them would fill a page, and every screen
/// would then switch back and forth between two.
constexpr int largestShared = 300;
constexpr int maxPosterPixels = 2 * pageSize * pageSize;
constexpr int border = 1;
constexpr int shelfGrain = 8;
constexpr float largestGlyph = 256.0f;
constexpr float largestPicture = 1400.0f;

/// Sizes come in steps of half an octave.
constexpr float stepsPerOctave = 2.0f;

// Rounds up, so that below the size caps a bitmap is shrunk and not enlarged: 100 gives step 14,
// which is 128 pixels.
int StepAtOrAbove(float size) {
    return static_cast<int>(std::ceil(std::log2(size) * stepsPerOctave));
}

float SizeOfStep(int step) {
    return std::exp2(step / stepsPerOctave);
}

/// Surrounds a bitmap with its own edge pixels, so that sampling never reaches a neighbour.
Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap framed(bitmap.width + 2 * border, bitmap.height + 2 * border);
    for (int y = 0; y < framed.height; ++y) {
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) = bitmap.At(std::clamp(x - border, 0, bitmap.width - 1),
                                        std::clamp(y - border, 0, bitmap.height - 1));
        }
    }
    return framed;
}

/// White, with a clear pixel all round for the edge to fade into.
Bitmap ToBitmap(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width + 2, glyph.height + 2);
    std::ranges::fill(bitmap.pixels, ToPixel(colors::white.WithAlpha(0.0f)));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            // Only alpha is set. The colour stays as filled, the same inside and outside the
            // shape, so filtering at the edge brings in no other.
            bitmap.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
        }
    }
    return bitmap;
}

}  // namespace

void Atlas::BeginFrame() {
    if (pages.size() > maxPages || posterPixels > maxPosterPixels) {
        // All of this must go together: shelves and cached sprites hold plain pointers into the
        // pages and posters.
        posters.clear();
        posterPixels = 0;
        pages.clear();
        shelves.clear();
        glyphs.clear();
        pictures.clear();
        white = {};
    }
}

const Atlas::Glyph& Atlas::GetGlyph(char32_t character, float pixelsPerEm, GlyphLayer layer) {
    const int step = StepAtOrAbove(std::clamp(pixelsPerEm, 8.0f, largestGlyph));
    // The character fills the upper half, the step starts at bit 1 and the layer is bit 0. The
    // clamp keeps the step within 6..16, so it cannot run into the character.
    const uint64_t key = uint64_t{character} << 32 | step << 1 | (layer == GlyphLayer::Outline);
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const float size = std::round(SizeOfStep(step));
        const GlyphBitmap glyph = font.Rasterize(character, static_cast<int>(size), layer);
        // The box grows by the clear pixel that `ToBitmap` adds, then is divided by the size to
        // give shares of an em. With left 4, width 60 and size 128 it spans 3/128 to 65/128.
        const Vec2 min(glyph.left - 1, glyph.top - glyph.height - 1);
        const Vec2 max(glyph.left + glyph.width + 1, glyph.top + 1);
        entry->second = {Add(ToBitmap(glyph)), {min / size, max / size}};
    }
    return entry->second;
}

Sprite Atlas::GetPicture(const Picture& picture, float scale) {
    const float side = std::max(picture.Size().x, picture.Size().y);
    const int step = StepAtOrAbove(std::clamp(scale * side, 8.0f, largestPicture));
    const auto [entry, isNew] = pictures.try_emplace({&picture, step});
    if (isNew) {
        // The longer side takes the step's size and the other follows in proportion, but never
        // below one pixel: 200 by 50 at scale 1 becomes 256 by 64.
        const Vec2 size = glm::max(glm::round(picture.Size() * SizeOfStep(step) / side), 1.0f);
        const Bitmap bitmap = picture.Rasterize(static_cast<int>(size.x), static_cast<int>(size.y));
        // Area decides, not the side, so a long thin picture can still share a page.
        const bool isLarge = bitmap.width * bitmap.height > largestShared * largestShared;
        entry->second = isLarge ? AddPoster(bitmap) : Add(bitmap);
    }
    return entry->second;
}

Sprite Atlas::White() {
    if (!white.texture) {
        Bitmap pixel(1, 1);
        pixel.At(0, 0) = ToPixel(colors::white);
        white = Add(pixel);
    }
    return white;
}

Sprite Atlas::Add(const Bitmap& bitmap) {
    const Bitmap framed = WithBorder(bitmap);
    Shelf& shelf = ShelfFor(framed.width, framed.height);
    shelf.page->Write(shelf.usedWidth, shelf.top, framed);
    // Skips the border, so the sprite covers just the bitmap itself.
    const Vec2 topLeft(shelf.usedWidth + border, shelf.top + border);
    shelf.usedWidth += framed.width;
    // Rows count downward from the top, so the first corner is bottom left and the second top
    // right. A 10 by 10 bitmap placed first gets (1, 11) and (11, 1), over 2048. Posters are
    // flipped likewise.
    return {shelf.page,
            {(topLeft + Vec2(0, bitmap.height)) / float{pageSize},
             (topLeft + Vec2(bitmap.width, 0)) / float{pageSize}}};
}

Sprite Atlas::AddPoster(const Bitmap& bitmap) {
    posters.push_back(std::make_unique<Texture>(bitmap, Texture::Sampling::Atlas));
    posterPixels += bitmap.width * bitmap.height;
    return {posters.back().get(), {{0.0f, 1.0f}, {1.0f, 0.0f}}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounding lets near heights share a shelf: 13 becomes 16, which then accepts shelves from 16
    // to 24 high. The upper limit keeps small bitmaps from wasting tall shelves.
    height = (height + shelfGrain - 1) / shelfGrain * shelfGrain;
    for (Shelf& shelf : shelves) {
        const bool isSnug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (isSnug && shelf.usedWidth + width <= pageSize) {
            return shelf;
        }
    }

    // Without shelves, `top` starts at the page's end, so the test below opens the first page.
    // Later shelves go under the last one, on the newest page.
    int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
    if (top + height > pageSize) {
        pages.push_back(std::make_unique<Texture>(pageSize, pageSize, Texture::Sampling::Atlas));
        top = 0;
    }
    return shelves.emplace_back(Shelf{pages.back().get(), top, height, 0});
}

}  // namespace rebloom
