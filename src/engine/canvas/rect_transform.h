#pragma once

#include "engine/canvas/anchor.h"
#include "engine/canvas/canvas_element.h"

namespace rebloom {

/// A snapshot of a box's layout, written in JSON like the box itself.
struct RectTransformData {
    /// The part of the parent's box that it is fixed to, and stretches with.
    Anchor anchor;
    /// The point that is placed, turned and scaled about. None takes the anchor's middle.
    std::optional<Vec2> pivot;
    Vec2 anchoredPosition{0.0f};
    /// The size beyond the anchor's own span.
    Vec2 sizeDelta{0.0f};
    Vec3 localScale{1.0f};

    FIELDS(anchor, pivot, Keyed("position", anchoredPosition), Keyed("size", sizeDelta),
           Keyed("scale", localScale))

    Vec2 Pivot() const { return pivot.value_or(anchor.Middle()); }
    /// With `t` clamped to 0..1.
    static RectTransformData Lerp(const RectTransformData& a, const RectTransformData& b, float t);

    bool operator==(const RectTransformData&) const = default;
};

/// Gives its object a box inside the nearest box above it, and owns the object's local x and y.
/// A box with none above it stays where its object is. It places itself and its branch when
/// something changes, and never while it is inactive.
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
    RectTransformData GetData() const;
    void SetData(const RectTransformData& snapshot);

    /// In canvas units.
    Vec2 Size() const { return LocalRect().Size(); }
    /// Sets the size whatever the anchor's span is.
    void SetSize(Vec2 size);
    /// The same along one axis: 0 for the width, 1 for the height.
    void SetLength(int axis, float length);
    /// The box in the object's own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Puts the pivot at a point of the parent's space, whatever the anchor is.
    void SetPivotPosition(Vec2 point);

    /// On a screen canvas: the pixels that the box spans.
    Rect ScreenRect() const;
    /// On a screen canvas: puts the pivot on a pixel.
    void SetScreenPosition(Vec2 pixel);

    /// Like those of the object, but the layouts concerned follow.
    void SetSiblingIndex(int index);
    void SetParent(SceneObject& parent);

    void Pass(Inherited& inherited) const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Where the anchor lies in the parent's space, less the margin.
    Rect AnchorSpan() const;
    void Place();

    RectTransformData data;
    Vec4 margin{0.0f};  // left, top, right, bottom: taken off the anchor's span
    std::optional<Rect> placedRect;
};

}  // namespace rebloom
