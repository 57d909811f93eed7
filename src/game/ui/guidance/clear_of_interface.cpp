/*
 * Fades a shown value towards 0 while the object's box is covered by the off-screen indicators,
 * and back to 1 when it is clear. Each late update places the box in screen pixels, asks the
 * indicators, and moves the value one step.
 */
#include "game/ui/guidance/clear_of_interface.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "game/core/game.h"
#include "game/ui/guidance/off_screen_indicators.h"

namespace rebloom {

REGISTER_COMPONENT(ClearOfInterface);

void ClearOfInterface::OnEnable() {
    box = Box();
    canvas = Object().FindInParents<Canvas>();
}

void ClearOfInterface::LateUpdate() {
    // Looked up here and kept, since the game may not exist yet when this object is enabled.
    if (!indicators && Game::Instance) {
        indicators = Game::Instance->offScreenIndicators;
    }
    if (!indicators) {
        return;
    }
    const bool isCovered = indicators->Covers(PlacedBox());
    // Unscaled time keeps the fade going while game time is slowed. With 0.5 seconds and updates
    // 0.1 apart the step is 0.2, so a full fade takes five; a duration of 0 switches at once.
    const float step = seconds > 0.0f ? GetTime().unscaledDelta / seconds : 1.0f;
    shown = MoveTowards(shown, isCovered ? 0.0f : 1.0f, step);
}

Rect ClearOfInterface::PlacedBox() const {
    if (!canvas || canvas->Root().space == CanvasSpace::screen) {
        return box->ScreenRect();
    }
    const Camera* camera = Camera::Main(GetScene());
    if (!camera) {
        return box->ScreenRect();
    }
    const Sight view = camera->GetSight();
    const Rect local = box->LocalRect();
    std::optional<Rect> pixels;
    // All four corners are projected because a turned or tilted box need not keep its extremes at
    // two opposite ones.
    for (const Vec2& share : {Vec2(0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f), Vec2(0.0f, 1.0f)}) {
        const Vec2 corner(
            view.WorldToScreenPoint(box->Object().TransformPoint(Vec3(local.At(share), 0.0f))));
        pixels = pixels ? Rect{glm::min(pixels->min, corner), glm::max(pixels->max, corner)}
                        : Rect{corner, corner};
    }
    return *pixels;
}

}  // namespace rebloom
