#include "engine/render/gl/texture_cache.h"

namespace rebloom::gl {
namespace {

constexpr int mostIdleFrames = 3000;
/// Uploads go in strips: a second copy of a whole atlas page costs more than the rest of the work.
constexpr int rowsPerStrip = 32;

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [&](uint8_t value) {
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isTile ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const Texture& texture, Texture::Rows rows) {
    const Bitmap& bitmap = texture.Pixels();
    std::vector<Pixel> strip(rowsPerStrip * bitmap.width);
    for (int top = rows.begin; top < rows.end; top += rowsPerStrip) {
        const int height = std::min(rowsPerStrip, rows.end - top);
        const std::span source(&bitmap.pixels[top * bitmap.width], height * bitmap.width);
        std::ranges::transform(source, strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
    if (texture.GetSampling() == Texture::Sampling::Tile) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace

void TextureCache::Bind(const Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.Id());
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
    if (isNew) {
        Allocate(texture);
        Upload(texture, {0, texture.Pixels().height});
    } else if (copy.version != texture.Version()) {
        Upload(texture, texture.ChangedSince(copy.version));
    }
    copy.version = texture.Version();
    copy.idleFrames = 0;
}

void TextureCache::EndFrame() {
    for (auto& [id, copy] : copies) {
        ++copy.idleFrames;
    }
    std::erase_if(copies,
                  [](const auto& entry) { return entry.second.idleFrames > mostIdleFrames; });
}

}  // namespace rebloom::gl
