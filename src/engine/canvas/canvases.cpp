/*
 * Keeps the running canvases fitted, laid out, painted and searchable. Painting and hit-testing
 * share one walk from back to front, so what is drawn last is also what the pointer meets first.
 * World canvases are painted before screen canvases, each group sorted into the same scratch list,
 * which is why one search must end before the next begins.
 */
#include "engine/canvas/canvases.h"

#include "engine/canvas/brush.h"
#include "engine/canvas/canvas_walk.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/window/input.h"

namespace rebloom {
namespace {

/// Layouts that size each other settle in a pass for each level of nesting.
constexpr int maxLayoutPasses = 16;

bool IsOnScreen(const Canvas& canvas) {
    return canvas.Root().space == CanvasSpace::screen;
}

bool MaySee(const View& view, const Canvas& canvas) {
    const SceneObject& object = canvas.Object();
    const Rect box = canvas.Box().LocalRect();
    // Half the diagonal of the scaled box reaches its corners however it is turned: 3 by 4 gives
    // 2.5.
    const float radius = Length(box.Size() * Vec2(object.WorldScale())) / 2.0f;
    return view.MaySee(object.TransformPoint(Vec3(box.Center(), 0.0f)), radius);
}

// The brush is taken by value, so each canvas moves its own copy.
void PaintCanvas(const Canvas& canvas, std::optional<Rect> clip, Brush brush) {
    WalkCanvas(canvas, clip, [&](const CanvasElement& element, const Inherited& inherited) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(&element)) {
            brush.MoveTo(graphic->Object(), inherited);
            graphic->Paint(brush, inherited.box->LocalRect());
        }
    });
}

}  // namespace

void Canvases::DispatchInput() {
    // Hit tests need boxes that match the current screen size.
    FitCanvases();
    router.Dispatch(input, *this);
}

void Canvases::Arrange() {
    FitCanvases();
    // Requests left over after the last pass stay in the list for the next call.
    for (int pass = 0; pass < maxLayoutPasses && !requestedLayouts.empty(); ++pass) {
        // The swap leaves an empty list for requests made during this pass, so the one being
        // looped over does not change.
        std::swap(requestedLayouts, runningLayouts);
        for (const Ref<Layout>& layout : runningLayouts) {
            if (layout) {
                layout->Run();
            }
        }
        runningLayouts.clear();
    }
}

void Canvases::Paint(const PaintTarget& target) {
    // Must come before any painting, because it may end the life of sprites already handed out.
    atlas.BeginFrame();
    PaintWorld(target);
    for (const Canvas* canvas : ScreenCanvases()) {
        // World units are pixels on a screen canvas, so one number serves as both world scale and
        // pixels per unit.
        const float scale = canvas->Root().Object().WorldScale().x;
        PaintCanvas(*canvas, Rect{{}, ScreenSize()}, {atlas, target.screen, {scale, scale}});
    }
}

PointerHandler* Canvases::HandlerAt(Vec2 pixel) const {
    const Hit hit = TopmostAt(pixel);
    return hit.isInteractable ? hit.handler : nullptr;
}

void Canvases::ForEachOnScreen(const Visit& visit) const {
    for (const Canvas* canvas : ScreenCanvases()) {
        WalkCanvas(*canvas, Rect{{}, ScreenSize()}, visit);
    }
}

Vec2 Canvases::ScreenSize() const {
    return input.ScreenSize();
}

void Canvases::FitCanvases() {
    for (Canvas* canvas : canvases) {
        canvas->Fit();
    }
}

Canvases::Hit Canvases::TopmostAt(Vec2 pixel) const {
    Hit hit;
    if (!Rect{{}, ScreenSize()}.Contains(pixel)) {
        return hit;
    }
    ForEachOnScreen([&](CanvasElement& element, const Inherited& inherited) {
        auto* handler = dynamic_cast<PointerHandler*>(&element);
        if (handler && inherited.takesPointer && inherited.clip->Contains(pixel) &&
            inherited.box->ScreenRect().Contains(pixel)) {
            // Later visits are further in front and overwrite earlier ones. A handler that is not
            // interactable is recorded too, so it hides those behind it.
            hit = {handler, inherited.isInteractable};
        }
    });
    return hit;
}

std::span<const Canvas* const> Canvases::ScreenCanvases() const {
    sorted.clear();
    for (const Canvas* canvas : canvases) {
        if (canvas->IsDrawnApart() && IsOnScreen(*canvas)) {
            // Inserting after equals keeps canvases of the same order in the sequence they were
            // enabled, the latest in front.
            sorted.insert(
                std::ranges::upper_bound(sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                canvas);
        }
    }
    return sorted;
}

void Canvases::PaintWorld(const PaintTarget& target) {
    const View& view = target.view;
    const auto depthOf = [&](const Canvas* canvas) {
        return Dot(canvas->Position() - view.Position(), view.Forward());
    };

    sorted.clear();
    for (const Canvas* canvas : canvases) {
        if (canvas->IsDrawnApart() && !IsOnScreen(*canvas) && MaySee(view, *canvas)) {
            sorted.push_back(canvas);
        }
    }
    std::ranges::sort(sorted, {}, [&](const Canvas* canvas) {
        // Canvases drawn over the models come last, then higher orders, then nearer ones: depth 10
        // sorts as -10, ahead of depth 5.
        return std::tuple(canvas->Root().onTop, canvas->sortingOrder, -depthOf(canvas));
    });

    for (const Canvas* canvas : sorted) {
        const Canvas& root = canvas->Root();
        const float scale = root.Object().WorldScale().x;
        // With a scale of 0.01 and pixels 0.005 wide at that depth, a unit takes 2 pixels. The
        // floor of 1 keeps the divisor sensible for a canvas whose origin is close to or behind
        // the view.
        const float pixelsPerUnit = scale / view.PixelSize(std::max(depthOf(canvas), 1.0f));
        PaintCanvas(*canvas, {}, {atlas, target.world, {scale, pixelsPerUnit, root.onTop}});
    }
}

}  // namespace rebloom
