#pragma once

#include "engine/base/math.h"

/// Splits vectors along a direction, which may have any length.
namespace rebloom::VectorMath {

/// The signed length of the part along `direction`.
inline float GetDotProduct(Vec3 vector, Vec3 direction) {
    return Dot(vector, Normalized(direction));
}

inline Vec3 ExtractDotVector(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(vector, unit);
}

inline Vec3 RemoveDotVector(Vec3 vector, Vec3 direction) {
    return vector - ExtractDotVector(vector, direction);
}

/// The degrees from one vector to the other, negative when that turn goes against `planeNormal`.
inline float GetAngle(Vec3 from, Vec3 to, Vec3 planeNormal) {
    return SignedAngle(from, to, planeNormal);
}

/// Tilts the vector as far as the plane is tilted from `up`.
inline Vec3 RotateVectorOntoPlane(Vec3 vector, Vec3 planeNormal, Vec3 up) {
    return FromToRotation(up, planeNormal) * vector;
}

inline Vec3 ProjectPointOntoLine(Vec3 lineStart, Vec3 lineDirection, Vec3 point) {
    return lineStart + ExtractDotVector(point - lineStart, lineDirection);
}

inline Vec3 IncrementVectorTowardTargetVector(Vec3 current, float speed, float deltaTime,
                                              Vec3 target) {
    return MoveTowards(current, target, speed * deltaTime);
}

}  // namespace rebloom::VectorMath
