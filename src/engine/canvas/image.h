#pragma once

#include "engine/canvas/graphic.h"

namespace rebloom {

class Picture;

enum class ImageFit {
    /// As large as fits, in its own proportions.
    contain,
    stretch,
    /// The four quarters keep their size, and the lines between them stretch.
    slice,
};
ENUM_NAMES(ImageFit, contain, stretch, slice)

/// The way in which an image grows with its fill amount.
enum class FillDirection { right, up, clockwise };
ENUM_NAMES(FillDirection, right, up, clockwise)

/// A picture tinted by its colour, or without one a plain rectangle.
class Image : public Graphic {
public:
    Picture* picture = nullptr;
    ImageFit fit = ImageFit::contain;
    float cornerScale = 1.0f;
    /// A sliced image keeps its rounded ends as it fills.
    float fillAmount = 1.0f;
    FillDirection fillDirection = FillDirection::right;

    FIELDS_AFTER(Graphic, picture, fit, cornerScale, fillAmount, fillDirection)

    void Paint(Brush& brush, const Rect& box) const override;
};

/// A part of a repeating picture, stretched over the box. It costs a draw call of its own.
class RawImage : public Graphic {
public:
    Picture* texture = nullptr;
    /// The texture rectangle, in repeats of the picture from its bottom left.
    Vec2 uvOffset{0.0f};
    Vec2 uvSize{1.0f};

    FIELDS_AFTER(Graphic, texture, uvOffset, uvSize)

    void Paint(Brush& brush, const Rect& box) const override;
};

}  // namespace rebloom
