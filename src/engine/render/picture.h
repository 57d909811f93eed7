#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/render/texture.h"

namespace rebloom {

/// An SVG file: "pictures/coin.svg".
class Picture : public Asset {
public:
    /// As the file gives it.
    Vec2 Size() const { return size; }
    /// Draws it anew at this size, which is at least one pixel each way.
    Bitmap Rasterize(int width, int height) const;
    /// At its own size, mipmapped and repeating; made when first asked for.
    const Texture& AsTexture() const;

private:
    void ReadText(std::string text, Problems& problems) override;

    std::string svg;
    Vec2 size{1.0f};
    mutable std::unique_ptr<Texture> texture;
};

}  // namespace rebloom
