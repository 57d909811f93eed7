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

inline Vec3 IncrementVectorTowardTargetVector(Vec3 current, float speed, float deltaTime,
                                              Vec3 target) {
    return MoveTowards(current, target, speed * deltaTime);
}

}  // namespace rebloom::VectorMath
