/*
 * Pastes bitmaps into one another, draws SVG text into a bitmap and saves bitmaps as PNG.
 * RasterizeSvg first has SizeOfSvg read the size from the opening tag and gives up without one; it
 * then lets SDL_image draw and samples the result into the size asked for.
 */
#include "engine/render/bitmap.h"

#include <memory>

#include <SDL_image.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The number in an attribute of a tag, or 0.
float NumberIn(const std::string& tag, std::string_view attribute) {
    for (size_t at = tag.find(attribute); at != tag.npos; at = tag.find(attribute, at + 1)) {
        // A space must come before the name, so that "stroke-width=" is not taken for "width=".
        // The tag begins with "<svg", so a match is never at index 0 and at - 1 stays in range.
        if (std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
            // The extra 1 skips the opening quote, and the minimum keeps the pointer within the
            // text. Reading stops at a unit, so "120px" gives 120.
            return std::strtof(tag.c_str() + std::min(at + attribute.size() + 1, tag.size()),
                               nullptr);
        }
    }
    return 0.0f;
}

}  // namespace

void Bitmap::Paste(int x, int y, const Bitmap& patch) {
    if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
        Panic("a patch lies outside its bitmap");
    }
    for (int row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                    pixels.begin() + (y + row) * width + x);
    }
}

std::optional<Vec2> SizeOfSvg(std::string_view svg) {
    constexpr float largest = 4096.0f;
    const size_t start = svg.find("<svg");
    // Finding the closing tag also guarantees a '>' for the search below.
    if (start == svg.npos || svg.find("</svg>", start) == svg.npos) {
        return std::nullopt;
    }
    const std::string tag(svg.substr(start, svg.find('>', start) - start));
    const Vec2 size(NumberIn(tag, "width="), NumberIn(tag, "height="));
    // A missing attribute reads as 0 and fails here, as does a value that is not a number.
    const bool isSane = size.x >= 1.0f && size.y >= 1.0f && size.x <= largest && size.y <= largest;
    return isSane ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) {
    const std::optional<Vec2> size = SizeOfSvg(svg);
    if (!size) {
        return std::nullopt;
    }
    // Picks the side that needs the larger scale; the 0 for the other lets SDL_image keep the
    // proportions. A 100 by 50 drawing for 200 by 200 needs scales 2 and 4, so it is drawn at
    // height 200, about 400 wide, and only has to shrink.
    const bool isWider = width / size->x >= height / size->y;
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface drawn(IMG_LoadSizedSVG_RW(stream, isWider ? width : 0, isWider ? 0 : height),
                        SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not drawing worked.
    SDL_RWclose(stream);
    if (!drawn || drawn->w == 0 || drawn->h == 0) {
        return std::nullopt;
    }

    // The drawing keeps its proportions; it is squeezed here when the size asked for has others.
    Bitmap bitmap(width, height);
    const auto* rows = static_cast<const Pixel*>(drawn->pixels);
    const int pitch = drawn->pitch / static_cast<int>(sizeof(Pixel));
    for (int y = 0; y < bitmap.height; ++y) {
        // The division comes before the multiplication by pitch, so the offset lands on the start
        // of a row. From 400 columns to 200, x = 3 reads column 6.
        const Pixel* row = rows + y * drawn->h / bitmap.height * pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.At(x, y) = row[x * drawn->w / bitmap.width];
        }
    }
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int pixelBytes = sizeof(Pixel);
    // The surface borrows the bitmap's pixels without copying them, and freeing it leaves them
    // alone.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                              8 * pixelBytes, bitmap.width * pixelBytes, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        LogWarning("Can't write {}: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace rebloom
