/*
 * Sizes and places a canvas so that its box covers the screen, either in pixels or on a plane
 * before the main camera. Enabling enters it in the list of Canvases, which calls Fit again as
 * frames go by; disabling takes it out.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvases.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace rebloom {

REGISTER_COMPONENT(Canvas);

void Canvas::Fit() {
    if (outer || space == CanvasSpace::world) {
        return;
    }
    const Vec2 screen = GetScene().Get<Canvases>().ScreenSize();
    // The smaller ratio wins: a 1080 by 2400 screen with a reference of 1080 by 1920 gives 1, and
    // the box grows to 2400 high.
    const float pixelsPerUnit = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    RectTransform& box = Box();
    box.SetSizeDelta(screen / pixelsPerUnit);

    SceneObject& object = Object();
    const Vec2 pivotPixel = screen * box.Pivot();
    if (space == CanvasSpace::screen) {
        object.SetLocalPosition(Vec3(pivotPixel, 0.0f));
        object.SetLocalScale(pixelsPerUnit);
    } else if (const Camera* camera = Camera::Main(GetScene())) {
        const Sight view = camera->GetSight();
        object.SetPosition(view.ScreenToWorldPoint(Vec3(pivotPixel, planeDistance)));
        object.SetRotation(view.Rotation());
        object.SetLocalScale(pixelsPerUnit * view.PixelSize(planeDistance));
    }
}

void Canvas::Check(Problems& problems) const {
    problems.Require(referenceSize.x > 0.0f && referenceSize.y > 0.0f, "referenceSize",
                     "must be above 0");
    if (!GetComponent<RectTransform>()) {
        problems.Report("a canvas needs a RectTransform beside it");
    }
}

void Canvas::OnEnable() {
    // Must be known before Fit, which leaves nested canvases alone.
    outer = Object().Parent()->FindInParents<Canvas>();
    GetScene().Get<Canvases>().canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(GetScene().Get<Canvases>().canvases, this);
}

}  // namespace rebloom
