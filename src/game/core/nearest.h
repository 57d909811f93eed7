#pragma once

#include <limits>

#include "engine/base/math.h"

namespace rebloom {

/// Keeps the nearest of the things that it is offered, seen from above. The first of equals wins.
template <class T>
class Nearest {
public:
    explicit Nearest(Vec3 origin) : origin(origin) {}

    bool IsBeatenBy(Vec3 position) const { return SquaredDistanceTo(position) < squaredDistance; }

    void Offer(T& candidate) { Offer(candidate, candidate.Position()); }
    void Offer(T& candidate, Vec3 position) {
        if (const float distance = SquaredDistanceTo(position); distance < squaredDistance) {
            nearest = &candidate;
            squaredDistance = distance;
        }
    }

    /// Null, at an infinite distance, until something is offered.
    T* Get() const { return nearest; }
    float Distance() const { return std::sqrt(squaredDistance); }
    float SquaredDistance() const { return squaredDistance; }

private:
    float SquaredDistanceTo(Vec3 position) const { return LengthSquared(Flat(position - origin)); }

    Vec3 origin;
    T* nearest = nullptr;
    float squaredDistance = std::numeric_limits<float>::infinity();
};

}  // namespace rebloom
