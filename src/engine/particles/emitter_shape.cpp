/*
 * Draws a random point of a unit-sized shape, derives from it a direction that leans away from the
 * centre, then scales and shifts the point into the object's space.
 */
#include "engine/particles/emitter_shape.h"

namespace rebloom {

namespace {

Vec3 Lying(Vec2 point) {
    return {point.x, 0.0f, point.y};
}

/// A point of the shape that reaches from -1 to 1.
Vec3 PickPoint(EmitterKind kind, Random& random) {
    const auto across = [&] { return random.Range(-1.0f, 1.0f); };
    switch (kind) {
        case EmitterKind::Sphere:
            return random.InsideUnitSphere();
        case EmitterKind::Disc:
            return Lying(random.InsideUnitCircle());
        case EmitterKind::Ring:
            return Lying(Normalized(random.InsideUnitCircle()));
        case EmitterKind::Box:
            return Vec3{across(), across(), across()};
        case EmitterKind::Frame:
            const Vec3 onFarSide{across(), 0.0f, 1.0f};
            // Takes a point on the side at z = 1 and gives it a random number of quarter turns.
            return Yaw(90.0f * static_cast<float>(random.Range(0, 4))) * onFarSide;
    }
    return Vec3(0.0f);
}

}  // namespace

EmitterShape::Birth EmitterShape::Pick(Random& random) const {
    const Vec3 point = PickPoint(kind, random);
    const Vec3 direction = Euler({random.Range(tilt.x, tilt.y), YawOf(point), 0.0f}) * axis::up;
    // Points reach from -1 to 1 but `scale` is the full width, hence the half: a scale of 4
    // reaches from -2 to 2.
    return {position + point * scale * 0.5f, direction};
}

}  // namespace rebloom
