#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/canvas/font.h"
#include "engine/canvas/rect.h"
#include "engine/render/texture.h"

namespace rebloom {

class Picture;

/// A part of a texture.
struct Sprite {
    const Texture* texture = nullptr;
    /// `min` belongs to the bottom left corner of what is drawn.
    Rect uv;
};

/// Glyphs and pictures, drawn on first use near the size they are shown at and packed into shared
/// pages, so that a whole screen is one draw call, and one more for each large picture.
class Atlas {
public:
    struct Glyph {
        Sprite sprite;
        Rect bounds;  // in ems from the pen
    };

    explicit Atlas(const Font& font) : font(font) {}

    /// Starts afresh once sizes that are no longer shown have piled up. Ends every sprite's life.
    void BeginFrame();

    const Glyph& GetGlyph(char32_t character, float pixelsPerEm, GlyphLayer layer);
    /// `scale` is the pixels wanted for each unit of the picture's own size.
    Sprite GetPicture(const Picture& picture, float scale);
    Sprite White();

private:
    struct Shelf {
        Texture* page;
        int top;
        int height;
        int usedWidth;
    };

    Sprite Add(const Bitmap& bitmap);
    Sprite AddPoster(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);

    const Font& font;
    std::vector<std::unique_ptr<Texture>> pages;
    std::vector<Shelf> shelves;
    std::vector<std::unique_ptr<Texture>> posters;
    int posterPixels = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::map<std::pair<const Picture*, int>, Sprite> pictures;
    Sprite white;
};

}  // namespace rebloom
