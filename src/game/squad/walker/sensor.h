#pragma once

#include <optional>

#include "engine/physics/raycast_hit.h"

namespace rebloom {

class Physics;
class Transform;

enum class SensorType { Raycast, RaycastArray, Spherecast };
ENUM_NAMES(SensorType, Raycast, RaycastArray, Spherecast)

enum class CastDirection { Forward, Right, Up, Backward, Left, Down };

/// Feels for the nearest surface in one direction. It feels scenery only, so that no character
/// ever stands on another.
struct Sensor {
    SensorType castType = SensorType::Raycast;
    /// Along the axes of the body that casts.
    CastDirection castDirection = CastDirection::Down;
    float castLength = 1.0f;
    LayerMask layermask;
    /// Of the sphere, or of the outermost ring of rays.
    float sphereCastRadius = 0.2f;
    int ArrayRows = 1;
    int arrayRayCount = 6;
    /// Turns every other ring by half the angle between its rays.
    bool offsetArrayRows = false;

    /// The hit's distance is measured along the ray, for every type.
    std::optional<RaycastHit> Cast(Physics& physics, const Transform& body, Vec3 origin) const;

private:
    std::optional<RaycastHit> CastRayArray(Physics& physics, Ray ray) const;
    std::optional<RaycastHit> CastSphere(Physics& physics, Ray ray) const;
    CastFilter Filter() const { return CastFilter(layermask).WithoutBodies(); }
};

}  // namespace rebloom
