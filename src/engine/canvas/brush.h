#pragma once

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_element.h"
#include "engine/render/draw_list.h"

namespace rebloom {

/// Turns a graphic's rectangles into placed, faded and clipped triangles.
class Brush {
public:
    /// The canvas that is being painted.
    struct Surface {
        float worldScale;
        float pixelsPerUnit;
        bool onTop = false;
    };

    Brush(Atlas& atlas, DrawList& list, Surface surface)
        : atlas(atlas), list(list), surface(surface) {}

    Atlas& atlas;

    /// What follows is in this object's space.
    void MoveTo(const Transform& object, const Inherited& newInherited);
    /// How finely to draw sprites for the current object. It ignores small changes of scale, so
    /// that a bouncing label does not fill the atlas with sizes.
    float TexelsPerUnit() const;

    void Fill(const Rect& rect, const Sprite& sprite, Color color);
    /// Draws only the part that lies inside `window`.
    void Fill(const Rect& rect, const Sprite& sprite, Color color, const Rect& window);
    /// Draws a convex part of the rectangle; its corners are shares of the rectangle's size.
    void FillPart(const Rect& rect, const Sprite& sprite, Color color, std::span<const Vec2> part);

private:
    DrawList& list;
    Surface surface;
    Mat4 toWorld{1.0f};
    Inherited inherited;
};

}  // namespace rebloom
