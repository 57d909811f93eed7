/*
 * Projects the target to the screen and stands the pin there, pointing down, or slides it along
 * the ray from the screen's centre to the edge of the allowed rectangle when that point is out of
 * sight. `Init` has to come first, because placement reads the canvas scale and the loaded
 * location through the manager. It also creates the entity by which the indicator system finds the
 * pin, and `Destroy` leaves the removal of both to the manager.
 */
#include "game/ui/guidance/off_screen_indicator.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/ecs/world.h"
#include "engine/render/view.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/segments/location_segment.h"
#include "game/ui/guidance/guidance_components.h"
#include "game/ui/guidance/off_screen_indicator_counter.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/worksites/scenery/override_colors.h"

namespace rebloom {

REGISTER_COMPONENT(OffScreenIndicator);

namespace {

constexpr Vec2 downward{0.0f, -1.0f};

bool IsOnScreen(Vec3 point, Vec2 size) {
    return point.z > 0.0f && point.x > 0.0f && point.x < size.x && point.y > 0.0f &&
           point.y < size.y;
}

/// The way from the centre toward a screen point. What is behind the camera is projected mirrored,
/// and what is dead behind it counts as below.
Vec2 DirectionTo(Vec3 point, Vec2 screenCentre) {
    const Vec2 direction = Normalized(Vec2(point) - screenCentre);
    if (direction == Vec2(0.0f)) {
        return downward;
    }
    return point.z < 0.0f ? -direction : direction;
}

/// How far a ray from the middle of a rectangle goes before it leaves it.
float DistanceToEdge(Vec2 direction, Vec2 halfSize) {
    // The side that is reached first has the larger share. For half sizes 912 by 513 and direction
    // (0.6, 0.8), the vertical share wins and the distance is 513 / 0.8 = 641.25, which puts the
    // tip at (384.75, 513) from the centre.
    const Vec2 shares = glm::abs(direction) / halfSize;
    return 1.0f / std::max(shares.x, shares.y);
}

}  // namespace

void OffScreenIndicator::Init(OffScreenIndicators& manager) {
    offScreenIndicators = manager;
    entityId = manager.game->GetWorld().Create(components::OffScreenIndicator{this});
    if (OverrideColors* colors = GetComponent<OverrideColors>()) {
        colors->Init(*manager.game);
    }
    view->SetActive(false);  // until it has been placed
}

void OffScreenIndicator::Destroy() {
    offScreenIndicators->DestroyIndicator(*this);
}

bool OffScreenIndicator::SetPosition(const Transform* target, const Sight& camera,
                                     Vec2 screenBounds) {
    if (!target) {
        view->SetActive(false);
        return false;
    }
    // The offset is in canvas units, and the canvas's world scale turns it into pixels. It is
    // added before the visibility test, so the pin's tip decides what counts as on screen, not the
    // target itself.
    const Vec2 offset =
        offsetWhileVisible * Vec2(offScreenIndicators->canvas->Object().WorldScale());
    const Vec3 point = camera.WorldToScreenPoint(target->Position()) + Vec3(offset, 0.0f);
    const bool isVisible = IsOnScreen(point, camera.ScreenSize());
    const bool isWanted = !disableAlways && !(disableWhileVisible && isVisible);
    // A hidden pin is still placed below, so it stands in the right spot once it is switched on.
    view->SetActive(isWanted && !isInsideOfLockedLocationSegment(*target));

    if (isVisible) {
        PointAlong(downward, point);
    } else {
        const Vec2 screenCentre = camera.ScreenSize() / 2.0f;
        const Vec2 direction = DirectionTo(point, screenCentre);
        PointAlong(direction, screenCentre + direction * DistanceToEdge(direction, screenBounds));
    }
    return true;
}

bool OffScreenIndicator::isInsideOfLockedLocationSegment(const Transform& target) const {
    const Ref<Location> location = offScreenIndicators->game->locations->loadedLocation;
    // Without a loaded location nothing counts as locked, and the pin stays governed by the other
    // flags.
    return location && std::ranges::any_of(location->locationSegments, [&](const auto& segment) {
               return !segment->isUnlocked && segment->IsPointInsideTriangles(target.Position());
           });
}

void OffScreenIndicator::PointAlong(Vec2 direction, Vec2 tip) {
    // Zero degrees is to the right, matching the unturned pin, so `downward` gives -90.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x));
    rect->SetScreenPosition(tip);
    rect->Object().SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void OffScreenIndicator::Check(Problems& problems) const {
    problems.Require(view && rect && image, "view", "is needed, with rect and image");
}

}  // namespace rebloom
