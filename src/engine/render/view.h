#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/bounds.h"

namespace rebloom {

struct Lens {
    /// From the bottom of the screen to the top, in degrees.
    float fieldOfView = 30.0f;
    float nearClip = 1.0f;
    float farClip = 400.0f;
};

/// Where a camera stands and how its screen lies over the world: enough to carry points between the
/// two. Screen points are pixels from the bottom left, with z the depth in world units, which is
/// negative behind the camera.
class Sight {
public:
    Sight(Vec3 position, Quat rotation, float fieldOfView, Vec2 screenSize);

    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    Vec3 Right() const { return rotation * axis::right; }
    Vec3 Up() const { return rotation * axis::up; }
    Vec3 Forward() const { return rotation * axis::forward; }
    Vec2 ScreenSize() const { return screenSize; }

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// The width in the world of one pixel at this depth.
    float PixelSize(float depth) const { return depth * pixelSizeAtOne; }

private:
    Vec3 position;
    Quat rotation;
    Vec2 screenSize;
    float pixelSizeAtOne;
};

/// What a camera sees at one moment, with the matrix and the bounds of sight that drawing needs.
class View : public Sight {
public:
    View(Vec3 position, Quat rotation, Lens lens, Vec2 screenSize);

    const Mat4& WorldToClip() const { return worldToClip; }

    /// False only for what is surely out of sight.
    bool MaySee(const Bounds& bounds) const;
    bool MaySee(Vec3 center, float radius) const;

private:
    Mat4 worldToClip;
    std::array<Vec4, 6> planes;
};

}  // namespace rebloom
