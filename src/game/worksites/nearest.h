#pragma once

#include <limits>

#include "engine/base/math.h"

namespace rebloom {

/// Keeps, of the things that it is offered, the one nearest to a point over the ground. The first
/// of equally near ones wins.
template <class T>
class Nearest {
public:
    explicit Nearest(Vec3 origin) : origin(origin) {}

    void Offer(T& candidate) {
        const float distanceSquared = LengthSquared(Flat(candidate.Position() - origin));
        if (distanceSquared < leastDistanceSquared) {
            leastDistanceSquared = distanceSquared;
            nearest = &candidate;
        }
    }

    /// Null when nothing was offered.
    T* Get() const { return nearest; }

private:
    Vec3 origin;
    T* nearest = nullptr;
    float leastDistanceSquared = std::numeric_limits<float>::infinity();
};

}  // namespace rebloom
