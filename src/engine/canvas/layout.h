#pragma once

#include "engine/canvas/rect_transform.h"

namespace rebloom {

/// Sizes or places boxes at the end of a frame in which something that it depends on has changed.
class Layout : public CanvasElement {
public:
    /// Boxes ask for this themselves; call it after changing one of the layout's own fields.
    void RequestLayout();

private:
    friend class Canvases;

    void OnEnable() override { RequestLayout(); }
    virtual void Arrange() = 0;

    void Run();

    bool isRequested = false;
};

/// Places the active children that have a box one after another; they keep their sizes.
class LayoutGroup : public Layout {
public:
    float spacing = 0.0f;
    Vec4 padding{0.0f};  // left, top, right, bottom
    /// Where the children gather when there is room to spare.
    Anchor align;
    /// Makes its own box as long as the children need.
    bool fit = false;

    FIELDS(spacing, padding, align, fit)

    void SetTopPadding(float top);

protected:
    /// Refills and returns a list that is kept between calls.
    std::span<RectTransform* const> Members();
    /// Grows or shrinks along `axis` if it fits its children, and returns where they go.
    Rect MakeRoom(float length, int axis);
    void ArrangeAlong(int axis);

private:
    std::vector<RectTransform*> members;
};

/// From left to right.
class Row : public LayoutGroup {
    void Arrange() override;
};

/// From top to bottom.
class Column : public LayoutGroup {
    void Arrange() override;
};

/// Rows of equal cells, each as large as the largest child.
class Grid : public LayoutGroup {
public:
    int columns = 2;

    FIELDS_AFTER(LayoutGroup, columns)

    void Check(Problems& problems) const override;

private:
    void Arrange() override;
};

enum class AspectMode {
    /// The largest box of that shape inside the parent's.
    contain,
    /// The smallest box of that shape around the parent's.
    cover,
    /// As high as the parent's, and as wide unless that is wider than the shape.
    column,
};
ENUM_NAMES(AspectMode, contain, cover, column)

/// Sizes its box from its parent's, which it should be anchored to fill.
class AspectRatioFitter : public Layout {
public:
    AspectMode mode = AspectMode::contain;

    FIELDS(mode, aspectRatio)

    /// Width over height.
    void SetAspectRatio(float ratio);

private:
    void Arrange() override;

    float aspectRatio = 1.0f;
};

}  // namespace rebloom
