/*
 * Keeps the text of an SVG file and draws it into pixels at the size asked for, with one texture
 * cached at the picture's own size.
 */
#include "engine/render/picture.h"

#include "engine/render/svg_syntax.h"

namespace rebloom {

REGISTER_FILE_ASSET(Picture, ".svg");

Bitmap Picture::Rasterize(int width, int height) const {
    const Vec2 wanted(std::max(width, 1), std::max(height, 1));
    std::optional<Bitmap> bitmap = RasterizeSvg(svg, wanted.x, wanted.y);
    // A failed drawing still yields a bitmap of the wanted size.
    return bitmap ? std::move(*bitmap) : Bitmap(wanted.x, wanted.y);
}

const Texture& Picture::AsTexture() const {
    if (!texture) {
        texture = std::make_unique<Texture>(Rasterize(size.x, size.y), Texture::Sampling::Tile);
    }
    return *texture;
}

void Picture::ReadText(std::string text, Problems& problems) {
    svg = std::move(text);
    // A fault leaves size as it was, 1 by 1 at first.
    if (const std::optional<std::string> fault = FindSvgFault(svg)) {
        problems.Report(*fault);
    } else if (const std::optional<Vec2> declared = SizeOfSvg(svg)) {
        size = *declared;
    } else {
        problems.Report("expected an <svg> picture with a width and a height of 1 to 4096");
    }
}

}  // namespace rebloom
