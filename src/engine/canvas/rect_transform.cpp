/*
 * Turns anchors, pivots and size deltas into object positions and local rectangles. Setters store
 * the new value and call `Place`, which does nothing while the box isn't running; `OnEnable`
 * catches up. When the rectangle changes, `Place` requests the layouts on the parent and on the
 * object itself, then places the nearest boxes below, so changes travel down the branch.
 * `placedRect` holds the last result, and both that comparison and `LocalRect` depend on it.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/layout.h"

namespace rebloom {

REGISTER_COMPONENT(RectTransform);

namespace {

const RectTransform* BoxAbove(const SceneObject& object) {
    return object.Parent() ? object.Parent()->FindInParents<RectTransform>() : nullptr;
}

void RequestLayoutsOf(const SceneObject* object) {
    if (!object) {
        return;
    }
    for (const auto& component : object->Components()) {
        if (auto* layout = dynamic_cast<Layout*>(component.get())) {
            layout->RequestLayout();
        }
    }
}

/// Visits the nearest active boxes under an object.
void ForEachInnerBox(const SceneObject& object, void (*visit)(RectTransform&)) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        if (auto* box = child->GetComponent<RectTransform>()) {
            visit(*box);
        } else {
            ForEachInnerBox(*child, visit);
        }
    }
}

// The pivot is the origin: a size of (100, 40) with pivot (0.5, 0) spans (-50, 0) to (50, 40).
Rect AroundPivot(Vec2 size, Vec2 pivot) {
    return {-size * pivot, size * (1.0f - pivot)};
}

}  // namespace

RectTransformData RectTransformData::Lerp(const RectTransformData& a, const RectTransformData& b,
                                          float t) {
    const auto blend = [t](auto from, auto to) {
        return from == to ? from : rebloom::Lerp(from, to, t);  // exact, so that nothing reflows
    };
    return {{blend(a.anchor.min, b.anchor.min), blend(a.anchor.max, b.anchor.max)},
            blend(a.Pivot(), b.Pivot()),
            blend(a.anchoredPosition, b.anchoredPosition),
            blend(a.sizeDelta, b.sizeDelta),
            blend(a.localScale, b.localScale)};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(data.anchoredPosition, position) != position) {
        Place();
    }
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(data.sizeDelta, sizeDelta) != sizeDelta) {
        Place();
    }
}

void RectTransform::SetSize(Vec2 size) {
    // In a span 300 wide, a width of 200 is stored as -100. It holds until the span changes, and
    // then stretches with it.
    SetSizeDelta(size - AnchorSpan().Size());
}

void RectTransform::SetLength(int axis, float length) {
    Vec2 sizeDelta = data.sizeDelta;
    sizeDelta[axis] = length - AnchorSpan().Size()[axis];
    SetSizeDelta(sizeDelta);
}

RectTransformData RectTransform::GetData() const {
    RectTransformData snapshot = data;
    // The object owns the live scale, and the copy in `data` may be out of date.
    snapshot.localScale = Object().LocalScale();
    return snapshot;
}

void RectTransform::SetData(const RectTransformData& snapshot) {
    data = snapshot;
    Object().SetLocalScale(snapshot.localScale);
    Place();
}

Rect RectTransform::LocalRect() const {
    // A box that isn't placed is computed afresh from its data and the boxes above it.
    return placedRect ? *placedRect : AroundPivot(AnchorSpan().Size() + data.sizeDelta, Pivot());
}

void RectTransform::SetPivotPosition(Vec2 point) {
    // The reverse of the sum in `Place`, which adds the anchored position to the same point of the
    // span.
    SetAnchoredPosition(point - AnchorSpan().At(Pivot()));
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Vec2 first = Object().TransformPoint(Vec3(local.min, 0.0f));
    Rect pixels{first, first};
    // A turned box can have its extremes at any corner, so all four are measured.
    for (const Vec2& share : {Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f)}) {
        const Vec2 corner = Object().TransformPoint(Vec3(local.At(share), 0.0f));
        pixels = {glm::min(pixels.min, corner), glm::max(pixels.max, corner)};
    }
    return pixels;
}

void RectTransform::SetScreenPosition(Vec2 pixel) {
    SetPivotPosition(Object().Parent()->InverseTransformPoint(Vec3(pixel, 0.0f)));
}

void RectTransform::SetSiblingIndex(int index) {
    Object().SetSiblingIndex(index);
    // Groups place children in sibling order. The box's own rectangle stays the same, so it isn't
    // placed again here.
    RequestLayoutsOf(Object().Parent());
}

void RectTransform::SetParent(SceneObject& parent) {
    // The old parent must be told before the move, while `Parent()` still returns it. `Place`
    // comes last because the span now depends on the new parent.
    RequestLayoutsOf(Object().Parent());
    Object().SetParent(&parent, Keep::LocalPlacement);
    RequestLayoutsOf(&parent);
    Place();
}

void RectTransform::Pass(Inherited& inherited) const {
    inherited.box = this;
    if (isConcealed) {
        inherited.alpha = 0.0f;
    }
}

void RectTransform::OnEnable() {
    Place();
}

void RectTransform::OnDisable() {
    // With no earlier rectangle to match, the next `Place` is sure to reach the layouts and inner
    // boxes again. The parent's layouts run to close the gap.
    placedRect.reset();
    RequestLayoutsOf(Object().Parent());
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* outer = BoxAbove(Object());
    // Without a box above, the span is a point less the margin, so with no margin the size is
    // `sizeDelta` alone.
    const Rect room = outer ? outer->LocalRect() : Rect{};
    return Rect{room.At(data.anchor.min), room.At(data.anchor.max)}.Inset(margin);
}

void RectTransform::Place() {
    if (!IsRunning()) {
        return;
    }
    SceneObject& object = Object();
    const Rect span = AnchorSpan();
    // A box with none above leaves its object's position alone, and z is kept in either case.
    if (BoxAbove(object)) {
        const Vec2 position = span.At(Pivot()) + data.anchoredPosition;
        object.SetLocalPosition(Vec3(position, object.LocalPosition().z));
    }

    const Rect rect = AroundPivot(span.Size() + data.sizeDelta, Pivot());
    // The rectangle is relative to the pivot, so merely moving a box reflows nothing. This also
    // lets a group move its members without being requested again. The new value is stored before
    // the inner boxes are visited, because they read it through `LocalRect`.
    if (std::exchange(placedRect, rect) != rect) {
        RequestLayoutsOf(object.Parent());
        RequestLayoutsOf(&object);
        ForEachInnerBox(object, [](RectTransform& inner) { inner.Place(); });
    }
}

}  // namespace rebloom
