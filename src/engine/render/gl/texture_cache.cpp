/*
 * Keeps a copy in the graphics context for each texture that is drawn, found by the texture's id.
 * Bind creates the copy or uploads the rows changed since the version it holds, and leaves it
 * bound for drawing. EndFrame ages the copies and deletes those left idle. The helpers work on
 * whatever texture is bound to the active unit, so Bind binds before it calls them.
 */
#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <array>

namespace rebloom::gl {
namespace {

constexpr int mostIdleFrames = 3000;
/// Uploads go in strips: a second copy of a whole atlas page costs more than the rest of the work.
constexpr int rowsPerStrip = 32;

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](uint8_t value) {
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and gives 101, where plain
        // division would give 100.
        return static_cast<uint8_t>((value * pixel.a + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Allocate(const Texture& texture) {
    const Bitmap& bitmap = texture.Pixels();
    const bool isTile = texture.GetSampling() == Texture::Sampling::Tile;
    const GLint wrap = isTile ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and a texture without them would count as incomplete.
    // Tiles do use them, and so need every level down to 1 by 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isTile ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Each pixel the mean of the two by two below it; an odd last row or column is taken twice.
Bitmap HalfSize(const Bitmap& level) {
    // A side that has shrunk to 1 stays 1, and the clamp in `source` then reads its only row or
    // column twice.
    Bitmap half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const auto source = [&](int x, int y) {
        return level.At(std::min(x, level.width - 1), std::min(y, level.height - 1));
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::array corners{source(2 * x, 2 * y), source(2 * x + 1, 2 * y),
                                     source(2 * x, 2 * y + 1), source(2 * x + 1, 2 * y + 1)};
            const auto mean = [&](uint8_t Pixel::*channel) {
                // Starting at 2 rounds the mean to the nearest: 10, 10, 11 and 11 give 44 / 4 =
                // 11.
                int sum = 2;
                for (const Pixel& corner : corners) {
                    sum += corner.*channel;
                }
                return static_cast<uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

/// Made here rather than by the context: a renderer on the processor compiles a program for its
/// first mipmap, which costs it many times this.
void UploadSmallerLevels(const Bitmap& bitmap) {
    Bitmap level = bitmap;
    // Alpha is multiplied in before averaging, so the colour of clear pixels doesn't bleed into
    // the smaller levels.
    std::ranges::transform(level.pixels, level.pixels.begin(), Premultiplied);
    // Runs until both sides are 1: 8 by 2 gives levels of 4 by 1, 2 by 1 and 1 by 1.
    for (GLint index = 1; level.width > 1 || level.height > 1; ++index) {
        level = HalfSize(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels.data());
    }
}

void Upload(const Texture& texture, Texture::Rows rows) {
    const Bitmap& bitmap = texture.Pixels();
    std::vector<Pixel> strip(rowsPerStrip * bitmap.width);
    // The end row is exclusive: 70 rows go up as strips of 32, 32 and 6, all through the one
    // buffer.
    for (int top = rows.begin; top < rows.end; top += rowsPerStrip) {
        const int height = std::min(rowsPerStrip, rows.end - top);
        const std::span source(&bitmap.pixels[top * bitmap.width], height * bitmap.width);
        std::ranges::transform(source, strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    // However few rows changed, the smaller levels are made anew from the whole bitmap.
    if (texture.GetSampling() == Texture::Sampling::Tile) {
        UploadSmallerLevels(bitmap);
    }
}

}  // namespace

void TextureCache::Bind(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.Id());
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
    if (isNew) {
        Allocate(texture);
        Upload(texture, texture.ChangedSince(0));
    } else if (copy.version != texture.Version()) {
        Upload(texture, texture.ChangedSince(copy.version));
    }
    copy.version = texture.Version();
    copy.idleFrames = 0;
}

// Call it once a frame with the context current, as dropping a copy deletes its texture. Bind sets
// the count to 0, so a copy goes at the 3001st call after its last use; a later Bind simply
// uploads it afresh.
void TextureCache::EndFrame() {
    for (auto& [id, copy] : copies) {
        ++copy.idleFrames;
    }
    std::erase_if(copies,
                  [](const auto& entry) { return entry.second.idleFrames > mostIdleFrames; });
}

}  // namespace rebloom::gl
