#pragma once

#include <optional>
#include <span>

#include "engine/physics/raycast_hit.h"

/// Private to this folder; `Physics` states the contracts.
namespace rebloom {

class Simulation;

/// A checked cast: its direction is a unit vector and its length is above zero.
struct Cast {
    Ray ray;
    float length;
    CastFilter filter;

    Vec3 End() const { return ray.At(length); }
};

std::span<RaycastHit> CastRay(Simulation& simulation, const Cast& cast,
                              std::span<RaycastHit> buffer);
std::optional<RaycastHit> CastSphere(Simulation& simulation, const Cast& cast, float radius);

}  // namespace rebloom
