#pragma once

#include "engine/data/fields.h"

namespace rebloom {

class Transform;

/// How a thing arcs and swells on its way between the player and somewhere else.
struct FlightArc {
    float heightOffset = 1.0f;  // above the player's feet
    Curve heightCurve;
    float heightCurveMultiplier = 1.0f;
    Curve scaleCurve = Curve::Constant(1.0f);

    FIELDS(heightOffset, heightCurve, heightCurveMultiplier, scaleCurve)

    /// The point at `progress` of the way; the ends give only the course over the ground.
    Vec3 PointAt(Vec3 from, Vec3 to, float playerHeight, float progress) const {
        Vec3 point = Lerp(from, to, progress);
        point.y = playerHeight + heightOffset + heightCurve(progress) * heightCurveMultiplier;
        return point;
    }
};

}  // namespace rebloom
