/*
 * Answers what can be seen and tapped by running the same walk and hit test that serve the
 * pointer. Shown gathers elements by type, and TapPoint tries pixels until HandlerAt returns the
 * control itself.
 */
#include "engine/canvas/canvas_probe.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/clickable.h"
#include "engine/canvas/text.h"

namespace rebloom {
namespace {

/// The elements of that type whose boxes are at least partly on the screen.
template <class T>
std::vector<T*> Shown(const Scene& scene) {
    std::vector<T*> shown;
    scene.Get<Canvases>().ForEachOnScreen([&](CanvasElement& element, const Inherited& inherited) {
        T* match = dynamic_cast<T*>(&element);
        // The clip is set here, because ForEachOnScreen starts each walk with the screen's
        // rectangle.
        if (match && !inherited.box->ScreenRect().Intersection(*inherited.clip).IsEmpty()) {
            shown.push_back(match);
        }
    });
    return shown;
}

}  // namespace

std::optional<Vec2> TapPoint(const PointerHandler& control) {
    // The control's own switch is checked here, as HandlerAt only knows what is inherited.
    const auto* clickable = dynamic_cast<const Clickable*>(&control);
    if (!control.IsRunning() || (clickable && !clickable->interactable)) {
        return std::nullopt;
    }
    const Canvases& canvases = control.GetScene().Get<Canvases>();
    const Rect box = control.Box().ScreenRect();
    // Tries the middle first, then eight points nearer the edges: in a box 200 pixels wide, x is
    // 100, 30 or 170 from its left.
    constexpr float shares[] = {0.5f, 0.15f, 0.85f};
    for (const float y : shares) {
        for (const float x : shares) {
            if (const Vec2 pixel = box.At({x, y}); canvases.HandlerAt(pixel) == &control) {
                return pixel;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const SceneObject& object) {
    const auto* control = object.FindFirst<PointerHandler>();
    return control ? TapPoint(*control) : std::nullopt;
}

std::vector<Clickable*> TappableControls(const Scene& scene) {
    std::vector<Clickable*> controls = Shown<Clickable>(scene);
    // Runs after the walk has ended, since TapPoint starts walks of its own and those reuse the
    // list of canvases.
    std::erase_if(controls, [](const Clickable* control) { return !TapPoint(*control); });
    return controls;
}

std::vector<Text*> ShownTexts(const Scene& scene) {
    return Shown<Text>(scene);
}

std::vector<Text*> OverflowingTexts(const SceneObject& branch) {
    std::vector<Text*> texts = branch.FindAll<Text>();
    std::erase_if(texts, [](const Text* text) {
        return !text->IsRunning() || !text->Arranged().Overflows();
    });
    return texts;
}

}  // namespace rebloom
