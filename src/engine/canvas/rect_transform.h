#pragma once

#include "engine/canvas/canvas_element.h"

namespace rebloom {

class Layout;

/// The part of the parent's box that a box is fixed to, in shares of the parent's size: a point,
/// or along an axis a span that it stretches with. In JSON a name ("topLeft", "fill"), [x, y] or
/// [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor Point(Vec2 share) { return {share, share}; }
    static Anchor Fill() { return {Vec2(0.0f), Vec2(1.0f)}; }

    bool operator==(const Anchor&) const = default;
};
DECLARE_CODEC(Anchor);

/// A snapshot of a box's layout, written in JSON like the box itself.
struct RectTransformData {
    Anchor anchor;
    /// The point that is placed, turned and scaled about. None takes the anchor's middle.
    std::optional<Vec2> pivot;
    Vec2 anchoredPosition{0.0f};
    /// The size beyond the anchor's own span.
    Vec2 sizeDelta{0.0f};
    Vec3 localScale{1.0f};

    FIELDS(anchor, pivot, Keyed("position", anchoredPosition), Keyed("size", sizeDelta),
           Keyed("scale", localScale))

    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
    /// With `t` clamped to 0..1.
    static RectTransformData Lerp(const RectTransformData& a, const RectTransformData& b, float t);

    bool operator==(const RectTransformData&) const = default;
};

/// Gives its object a box inside the nearest box above it, and owns the object's local x and y.
/// It places itself and its branch when something changes, and never while it is inactive.
class RectTransform : public CanvasElement {
public:
    /// Keeps the row, column or grid above it from placing it.
    bool ignoreLayout = false;
    /// The branch runs on, but is neither drawn nor touched.
    bool isConcealed = false;

    FIELDS(Keyed("anchor", data.anchor), Keyed("pivot", data.pivot),
           Keyed("position", data.anchoredPosition), Keyed("size", data.sizeDelta), margin,
           ignoreLayout)

    Vec2 AnchoredPosition() const { return data.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return data.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return data.Pivot(); }
    /// Keeps the pivot.
    void SetAnchor(Anchor anchor);
    RectTransformData GetData() const;
    void SetData(const RectTransformData& snapshot);

    /// In canvas units.
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size whatever the anchor's span is.
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - Size()); }
    /// The box in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// On a screen canvas: the pixels that the box spans.
    Rect ScreenRect() const;
    /// On a screen canvas: puts the pivot on a pixel, whatever the anchor is.
    void SetScreenPosition(Vec2 pixel);

    /// The object's own two, with the layouts concerned following.
    void SetSiblingIndex(int index);
    void SetParent(SceneObject& parent);

    void Pass(Inherited& inherited) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The box in the parent's space.
    Rect frame() const;
    void place();
    void requestParentLayout() const;

    RectTransformData data;
    Vec4 margin{0.0f};  // left, top, right, bottom: taken off the anchor's span
    std::optional<Rect> placedRect;
};

}  // namespace rebloom
