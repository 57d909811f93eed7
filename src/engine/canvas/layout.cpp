/*
 * Queues layouts that need to run and computes where their boxes go. `RequestLayout` puts a layout
 * on the scene's `Canvases` list, and `Run` later clears the request and calls `Arrange`. Groups
 * gather their members, measure them, let `MakeRoom` resize their own box if they fit their
 * children, and then place each member by its pivot. The aspect ratio fitter instead sizes its own
 * box from the one above it.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/canvases.h"

namespace rebloom {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(AspectRatioFitter);

namespace {

constexpr int horizontal = 0;
constexpr int vertical = 1;

// A member's anchored position is worked out from where its pivot must land, so its own anchor
// doesn't matter here.
void Put(RectTransform& member, const Rect& cell, Vec2 alignment) {
    member.SetPivotPosition(cell.Aligned(member.Size(), alignment).At(member.Pivot()));
}

}  // namespace

void Layout::RequestLayout() {
    // The flag keeps a layout from being queued twice before it runs.
    if (IsRunning() && !std::exchange(isRequested, true)) {
        GetScene().Get<Canvases>().requestedLayouts.emplace_back(this);
    }
}

void Layout::Run() {
    // Cleared before arranging, because a box that resizes itself requests its own layout again,
    // and that request must be queued. It settles once the length no longer changes. Clearing it
    // for a stopped layout too lets `OnEnable` queue it anew.
    isRequested = false;
    if (IsRunning()) {
        Arrange();
    }
}

void LayoutGroup::SetTopPadding(float top) {
    if (std::exchange(padding.y, top) != top) {
        RequestLayout();
    }
}

// The span points into `members`, so the next call invalidates it.
std::span<RectTransform* const> LayoutGroup::Members() {
    members.clear();
    for (const SceneObject* child : Object().Children()) {
        auto* box = child->GetComponent<RectTransform>();
        if (box && box->IsRunning() && !box->ignoreLayout) {
            members.push_back(box);
        }
    }
    return members;
}

Rect LayoutGroup::MakeRoom(float length, int axis) {
    RectTransform& box = Box();
    if (fit) {
        const Vec2 padded{padding.x + padding.z, padding.y + padding.w};
        box.SetLength(axis, length + padded[axis]);
    }
    // Read after `SetLength`, so that the room already has the new length.
    return box.LocalRect().Inset(padding);
}

void LayoutGroup::ArrangeAlong(int axis) {
    const auto boxes = Members();
    // Starting one spacing short leaves gaps only between boxes: three of 50 with a spacing of 10
    // give -10 + 3 * 60 = 170.
    float length = boxes.empty() ? 0.0f : -spacing;
    for (const RectTransform* box : boxes) {
        length += box->Size()[axis] + spacing;
    }

    const Rect room = MakeRoom(length, axis);
    Vec2 size = room.Size();
    size[axis] = length;
    Rect rest = room.Aligned(size, align.Middle());
    Vec2 alignment = align.Middle();
    // Along the axis each box sits at the start of what is left, which is the left edge for a row
    // and the top for a column. Across it, `align` decides.
    alignment[axis] = axis == horizontal ? 0.0f : 1.0f;
    for (RectTransform* box : boxes) {
        Put(*box, rest, alignment);
        const float taken = box->Size()[axis] + spacing;
        rest = rest.Inset(axis == horizontal ? Vec4(taken, 0, 0, 0) : Vec4(0, taken, 0, 0));
    }
}

void Row::Arrange() {
    ArrangeAlong(horizontal);
}

void Column::Arrange() {
    ArrangeAlong(vertical);
}

void Grid::Check(Problems& problems) const {
    // `Arrange` divides by this number.
    problems.Require(columns > 0, "columns", "must be at least 1");
}

void Grid::Arrange() {
    const auto boxes = Members();
    Vec2 cell{0.0f};
    for (const RectTransform* box : boxes) {
        cell = glm::max(cell, box->Size());
    }

    const int count = static_cast<int>(boxes.size());
    const Vec2 pitch = cell + spacing;
    // The row count is rounded up: 5 children in 2 columns take (5 + 2 - 1) / 2 = 3 rows.
    const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
    // Without children this would be minus one spacing, hence the lower bound of zero.
    const Vec2 size = glm::max(cells * pitch - spacing, 0.0f);
    const Rect table = MakeRoom(size.y, vertical).Aligned(size, align.Middle());
    for (int i = 0; i < count; ++i) {
        // The bottom left corner of the cell, counting rows down from the top: child 3 of a
        // two-column grid is in column 1, row 1.
        const Vec2 corner{table.min.x + i % columns * pitch.x,
                          table.max.y - i / columns * pitch.y - cell.y};
        Put(*boxes[i], {corner, corner + cell}, Vec2(0.5f));
    }
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    if (std::exchange(aspectRatio, ratio) != ratio) {
        RequestLayout();
    }
}

void AspectRatioFitter::Arrange() {
    const auto* outer = Object().Parent()->FindInParents<RectTransform>();
    if (!outer || aspectRatio <= 0.0f) {
        return;
    }
    const Vec2 room = outer->Size();
    const float widthAtFullHeight = room.y * aspectRatio;
    // For a ratio of 1 in a room of 100 by 200, `contain` gives 100 by 100, `cover` 200 by 200 and
    // `column` 100 by 200.
    const float width = mode == AspectMode::cover ? std::max(room.x, widthAtFullHeight)
                                                  : std::min(room.x, widthAtFullHeight);
    Box().SetSize({width, mode == AspectMode::column ? room.y : width / aspectRatio});
}

}  // namespace rebloom
