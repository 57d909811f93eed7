/*
 * Paints canvas images by handing textured rectangles and triangles to the brush. `Image::Paint`
 * asks the atlas for a sprite at the scale it will be shown at, then takes one of three paths:
 * nine cells for a sliced image, triangles for a clockwise fill, or one rectangle cut off by a
 * window. `RawImage::Paint` samples its own texture and needs the atlas only when it has none.
 * Neither keeps anything between calls.
 */
#include "engine/canvas/image.h"

#include "engine/canvas/brush.h"
#include "engine/render/picture.h"

namespace rebloom {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

/// The largest scale at which something of that size fits into the box.
float ScaleToFit(Vec2 size, const Rect& box) {
    return std::min(box.Size().x / size.x, box.Size().y / size.y);
}

// `up` moves the top edge and the other directions the right one, so a sliced image set to
// `clockwise` fills to the right.
Rect FilledPart(Rect rect, FillDirection direction, float amount) {
    const int axis = direction == FillDirection::up ? 1 : 0;
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    return rect;
}

/// A sector from twelve o'clock, as one triangle for each eighth of a turn.
void PaintSector(Brush& brush, const Rect& rect, const Sprite& sprite, Color color, float turns) {
    // Dividing by the larger component pushes the direction out to the square's border: an eighth
    // of a turn gives (1, 1), the top right corner. Steps of an eighth put each corner at the end
    // of a wedge, so the straight outer edges follow the rectangle.
    const auto onEdge = [](float turn) {
        const Vec2 direction{std::sin(2.0f * pi * turn), std::cos(2.0f * pi * turn)};
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr float eighth = 0.125f;
    for (float from = 0.0f; from < turns; from += eighth) {
        const std::array wedge{Vec2(0.5f), onEdge(from), onEdge(std::min(from + eighth, turns))};
        brush.FillPart(rect, sprite, color, wedge);
    }
}

void PaintSlices(Brush& brush, Rect rect, const Sprite& sprite, Color color, Vec2 corner) {
    // Shorter than its two ends, it is drawn at their length and cut off.
    const Rect window = rect;
    // With corners 20 wide and only 30 filled, the cells span 40 and the window cuts them at 30.
    rect.max = glm::max(rect.max, rect.min + 2.0f * corner);

    const std::array lines{rect.min, rect.min + corner, rect.max - corner, rect.max};
    // Both inner lines sample the picture's centre, so the middle cells stretch its centre lines
    // while each corner shows one quarter.
    const std::array uvs{sprite.uv.min, sprite.uv.Center(), sprite.uv.Center(), sprite.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            brush.Fill(cell(lines), {sprite.texture, cell(uvs)}, color, window);
        }
    }
}

}  // namespace

void Image::Paint(Brush& brush, const Rect& box) const {
    if (box.IsEmpty() || fillAmount <= 0.0f) {
        return;
    }
    const Vec2 ownSize = picture ? picture->Size() : box.Size();
    const float containScale = ScaleToFit(ownSize, box);
    const auto spriteAt = [&](float scale) {
        return picture ? brush.atlas.GetPicture(*picture, scale * brush.TexelsPerUnit())
                       : brush.atlas.White();
    };

    if (fit == ImageFit::slice) {
        // The cap keeps two corners from being longer than the unfilled box on either axis.
        const float scale = std::min(cornerScale, containScale);
        PaintSlices(brush, FilledPart(box, fillDirection, fillAmount), spriteAt(scale), color,
                    ownSize * scale / 2.0f);
        return;
    }

    const Rect rect =
        fit == ImageFit::contain ? box.Aligned(ownSize * containScale, Vec2(0.5f)) : box;
    const Vec2 scale = rect.Size() / ownSize;
    // The atlas takes a single scale, so a stretch of 4 by 1 asks for the geometric mean, 2.
    const Sprite sprite = spriteAt(std::sqrt(scale.x * scale.y));
    if (fillDirection == FillDirection::clockwise) {
        PaintSector(brush, rect, sprite, color, Clamp01(fillAmount));
    } else {
        brush.Fill(rect, sprite, color, FilledPart(rect, fillDirection, fillAmount));
    }
}

void RawImage::Paint(Brush& brush, const Rect& box) const {
    if (!texture) {
        brush.Fill(box, brush.atlas.White(), color);
        return;
    }
    // Texture rows run downward.
    const Vec2 corner{uvOffset.x, 1.0f - uvOffset.y};
    // An offset of 0.25 and a size of 0.5 run from v 0.75 at the bottom to 0.25 at the top.
    brush.Fill(box, {&texture->AsTexture(), {corner, corner + Vec2(uvSize.x, -uvSize.y)}}, color);
}

}  // namespace rebloom
