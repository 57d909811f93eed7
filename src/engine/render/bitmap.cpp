#include "engine/render/bitmap.h"

#include <memory>

#include <SDL_image.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) {
        return std::nullopt;
    }
    const Surface drawn(IMG_LoadSizedSVG_RW(stream, width, height), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!drawn || drawn->w == 0 || drawn->h == 0) {
        return std::nullopt;
    }

    // The drawing keeps its proportions; it is stretched here when the size asked for has others.
    Bitmap bitmap(width > 0 ? width : drawn->w, height > 0 ? height : drawn->h);
    const auto* rows = static_cast<const Pixel*>(drawn->pixels);
    const int pitch = drawn->pitch / static_cast<int>(sizeof(Pixel));
    for (int y = 0; y < bitmap.height; ++y) {
        const Pixel* row = rows + y * drawn->h / bitmap.height * pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.At(x, y) = row[x * drawn->w / bitmap.width];
        }
    }
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int pixelBytes = sizeof(Pixel);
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
