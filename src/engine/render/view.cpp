/*
 * Carries points between world and screen, and tells what may be in sight. Sight needs only the
 * camera's pose and a pixel scale; View adds the projection matrix and six planes drawn from it.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace rebloom {

Sight::Sight(Vec3 position, Quat rotation, float fieldOfView, Vec2 screenSize)
    : position(position),
      rotation(rotation),
      screenSize(screenSize),
      pixelSizeAtOne(2.0f * std::tan(glm::radians(fieldOfView) / 2.0f) / screenSize.y) {}

View::View(Vec3 position, Quat rotation, Lens lens, Vec2 screenSize)
    : Sight(position, rotation, lens.fieldOfView, screenSize) {
    worldToClip = glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), screenSize.x / screenSize.y,
                                        lens.nearClip, lens.farClip) *
                  glm::inverse(Compose(position, rotation, Vec3(1.0f)));

    // A point is in sight while each clip coordinate lies between -w and w, so the last row plus
    // or minus another gives a plane that is positive inside.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 3; ++i) {
        planes[2 * i] = rows[3] + rows[i];
        planes[2 * i + 1] = rows[3] - rows[i];
    }
    for (Vec4& plane : planes) {
        plane /= Length(Vec3(plane));
    }
}

Vec3 Sight::WorldToScreenPoint(Vec3 point) const {
    constexpr float leastDepth = 1e-4f;
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // Avoids a division by zero at the camera's own depth; the result still carries the true
    // depth.
    const float depth = std::abs(local.z) < leastDepth ? leastDepth : local.z;
    return {Vec2(local) / PixelSize(depth) + screenSize / 2.0f, local.z};
}

Vec3 Sight::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 offset = (Vec2(point) - screenSize / 2.0f) * PixelSize(point.z);
    return position + rotation * Vec3(offset, point.z);
}

Ray Sight::ScreenPointToRay(Vec2 point) const {
    return {position, Normalized(ScreenToWorldPoint({point, 1.0f}) - position)};
}

bool View::MaySee(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Measures the box's corner farthest along the plane's normal. If even that is outside,
        // the whole box is.
        return Dot(plane, center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0.0f;
    });
}

bool View::MaySee(Vec3 center, float radius) const {
    // Tests the cube round the sphere, which errs towards seeing it.
    return MaySee({center - radius, center + radius});
}

}  // namespace rebloom
