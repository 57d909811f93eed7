/*
 * Casts a single ray, rings of parallel rays or a sphere along one of the body's axes and returns
 * the nearest hit, or none. Cast picks the direction and hands the ray to the helper for its type;
 * the casts share one filter, and each result's distance counts from the origin's level along the
 * ray.
 */
#include "game/squad/walker/sensor.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace rebloom {

std::optional<RaycastHit> Sensor::Cast(Physics& physics, const Transform& body, Vec3 origin) const {
    // The order must match CastDirection, whose value is the index.
    const std::array directions{body.Forward(),  body.Right(),  body.Up(),
                                -body.Forward(), -body.Right(), -body.Up()};
    const Ray ray{origin, directions[static_cast<size_t>(castDirection)]};
    switch (castType) {
        case SensorType::RaycastArray:
            return CastRayArray(physics, ray);
        case SensorType::Spherecast:
            return CastSphere(physics, ray);
        case SensorType::Raycast:
            break;
    }
    return physics.Raycast(ray, castLength, Filter());
}

std::optional<RaycastHit> Sensor::CastRayArray(Physics& physics, Ray ray) const {
    // The rings are laid out flat around the down axis, then turned so that they lie across the
    // ray.
    const Quat facing = FromToRotation(axis::down, ray.direction);
    std::optional<RaycastHit> nearest = physics.Raycast(ray, castLength, Filter());
    for (int row = 1; row <= ArrayRows; ++row) {
        const float radius = sphereCastRadius * Fraction(row, ArrayRows);
        const float phase = offsetArrayRows && row % 2 == 1 ? 0.5f : 0.0f;
        for (int index = 0; index < arrayRayCount; ++index) {
            // Six rays stand 60 degrees apart, and an offset ring starts at 30.
            const Quat turn = facing * Yaw(360.0f * (index + phase) / arrayRayCount);
            const Ray outer{ray.origin + turn * axis::forward * radius, ray.direction};
            // Each ray reaches only as far as the best hit so far, so a new hit can replace it
            // without a comparison.
            const float reach = nearest ? nearest->distance : castLength;
            if (const auto hit = physics.Raycast(outer, reach, Filter())) {
                nearest = hit;
            }
        }
    }
    return nearest;
}

std::optional<RaycastHit> Sensor::CastSphere(Physics& physics, Ray ray) const {
    // The sphere's front is a radius ahead of its centre, so the sweep is shorter by that much and
    // the hit's distance gets it back.
    auto hit = physics.SphereCast(ray, sphereCastRadius, castLength - sphereCastRadius, Filter());
    if (hit) {
        hit->distance += sphereCastRadius;
    }
    return hit;
}

}  // namespace rebloom
