#pragma once

#include <functional>

#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_element.h"
#include "engine/canvas/font.h"
#include "engine/canvas/pointer_router.h"
#include "engine/render/painter.h"

namespace rebloom {

class Canvas;
class Input;
class Layout;

/// The service behind every canvas: it lays them out, hands them the pointer and draws them.
class Canvases : public Painter {
public:
    using Visit = std::function<void(CanvasElement&, const Inherited&)>;

    explicit Canvases(const Input& input) : input(input) {}

    /// First in a frame.
    void DispatchInput();
    /// After the late updates: follows the screen and runs the layouts that were asked for.
    void Arrange();
    void Paint(const PaintTarget& target) override;

    /// The topmost handler at a pixel. None where there is none, or where it is not interactable.
    PointerHandler* HandlerAt(Vec2 pixel) const;
    /// Whether the interface takes the pointer at a pixel, if only to stop it.
    bool Covers(Vec2 pixel) const { return TopmostAt(pixel).handler != nullptr; }
    /// Visits what is shown on the screen canvases, from back to front. `visit` must not
    /// search them in turn.
    void ForEachOnScreen(const Visit& visit) const;

    Vec2 ScreenSize() const;
    const Font& GetFont() const { return font; }

private:
    friend class Canvas;
    friend class Layout;

    struct Hit {
        PointerHandler* handler = nullptr;
        bool isInteractable = false;
    };

    void FitCanvases();
    Hit TopmostAt(Vec2 pixel) const;
    /// From back to front; valid until the next call.
    std::span<const Canvas* const> ScreenCanvases() const;
    void PaintWorld(const PaintTarget& target);

    const Input& input;
    Font font;
    Atlas atlas{font};
    PointerRouter router;
    std::vector<Canvas*> canvases;  // the running ones
    std::vector<Ref<Layout>> requestedLayouts;
    // Kept between frames only for their memory.
    std::vector<Ref<Layout>> runningLayouts;
    mutable std::vector<const Canvas*> sorted;
};

}  // namespace rebloom
