/*
 * Turns parts of rectangles into coloured, textured polygons and adds them to a draw list. MoveTo
 * sets the matrix and inherited state that later fills use until the next call. Both Fill forms
 * end in FillPart, which places the corners, applies fading, cuts them by the clip and passes them
 * on with the sprite's texture.
 */
#include "engine/canvas/brush.h"

namespace rebloom {
namespace {

/// On a small screen sprites are drawn finer than the pixels, which keeps their edges even.
constexpr float oversampling = 1.5f;

/// A quad gains at most one corner from each side that it is cut by.
struct Polygon {
    std::array<DrawVertex, 8> corners;
    size_t count = 0;

    void Add(const DrawVertex& corner) {
        if (count < corners.size()) {
            corners[count++] = corner;
        }
    }
};

/// Keeps the part where `side * (position[axis] - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const DrawVertex& from = polygon.corners[i];
        const DrawVertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        if (fromDepth >= 0.0f) {
            kept.Add(from);
        }
        // The product is negative only when the ends lie strictly on opposite sides, so a corner
        // exactly on the limit is kept once and adds no crossing. Depths 3 and -1 give t = 0.75.
        if (fromDepth * toDepth < 0.0f) {
            const float t = fromDepth / (fromDepth - toDepth);
            DrawVertex crossing = from;
            crossing.position = Lerp(from.position, to.position, t);
            crossing.uv = Lerp(from.uv, to.uv, t);
            kept.Add(crossing);
        }
    }
    return kept;
}

void ClipTo(const Rect& clip, Polygon& polygon) {
    const auto isInside = [&](const DrawVertex& corner) { return clip.Contains(corner.position); };
    if (std::ranges::all_of(std::span(polygon.corners).first(polygon.count), isInside)) {
        return;
    }
    // Axis 0 trims left and right, axis 1 bottom and top. Nothing may be left afterwards.
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, clip.min[axis], 1.0f), axis, clip.max[axis], -1.0f);
    }
}

}  // namespace

void Brush::MoveTo(const Transform& object, const Inherited& newInherited) {
    toWorld = object.WorldMatrix();
    inherited = newInherited;
}

float Brush::TexelsPerUnit() const {
    const float zoom =
        surface.worldScale > 0.0f ? Length(Vec3(toWorld[0])) / surface.worldScale : 1;
    // Rounding the logarithm leaves a factor of 0.5, 1 or 2: a zoom of 1.3 counts as 1, and 1.5 as
    // 2.
    const float pixels =
        surface.pixelsPerUnit * std::exp2(std::round(std::log2(std::clamp(zoom, 0.5f, 2.0f))));
    // 0.5 pixels a unit become 0.75, 0.8 become 1, and from 1 upwards nothing changes.
    return std::max(pixels, std::min(pixels * oversampling, 1.0f));
}

void Brush::Fill(const Rect& rect, const Sprite& sprite, Color color) {
    Fill(rect, sprite, color, rect);
}

void Brush::Fill(const Rect& rect, const Sprite& sprite, Color color, const Rect& window) {
    const Rect shown = rect.Intersection(window);
    if (shown.IsEmpty()) {
        return;
    }
    const Vec2 min = (shown.min - rect.min) / rect.Size();
    const Vec2 max = (shown.max - rect.min) / rect.Size();
    // The corners go round the edge in order, since Cut takes neighbours in the list as the ends
    // of a side.
    FillPart(rect, sprite, color, std::array{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)});
}

void Brush::FillPart(const Rect& rect, const Sprite& sprite, Color color,
                     std::span<const Vec2> part) {
    color.a *= inherited.alpha;
    if (color.a <= 0.0f) {
        return;
    }
    Polygon polygon;
    for (const Vec2& share : part) {
        polygon.Add({.position = toWorld * Vec4(rect.At(share), 0.0f, 1.0f),
                     .uv = sprite.uv.At(share),
                     .color = color,
                     .grey = inherited.grey});
    }
    if (inherited.clip) {
        ClipTo(*inherited.clip, polygon);
    }
    list.AddPolygon({sprite.texture, surface.onTop},
                    std::span(polygon.corners).first(polygon.count));
}

}  // namespace rebloom
