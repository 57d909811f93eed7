/*
 * Scalar, angle, vector and rotation helpers over glm, which hold no state. Vector and rotation
 * functions lean on `Normalized`: it gives an exact zero for a vector too short to have a
 * direction, and callers compare with that zero to choose a fallback. Angles between directions
 * come from `atan2` by way of `Heading`, which stays precise near 0 and 180 degrees, where an arc
 * cosine does not.
 */
#include "engine/base/math.h"

#include <limits>

namespace rebloom {
namespace {

/// Shorter vectors have no direction worth the name.
constexpr float negligible = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    // A NaN length fails this comparison as well and gives zero.
    return length > negligible ? v / length : Vector(0.0f);
}

// The first argument is the sine side: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives -90.
float Heading(float x, float z) {
    return glm::degrees(std::atan2(x, z));
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // Close to vertical, little of `up` would survive the projection, so a tilted axis is crossed
    // with the unit instead. For `up` itself that gives (-1, 0, 0).
    return Normalized(std::abs(unit.y) < 0.9f ? ProjectOnPlane(axis::up, unit)
                                              : Cross(axis::up + axis::forward, unit));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float Fraction(float part, float whole) {
    return whole > 0.0f ? Clamp01(part / whole) : 1.0f;
}

bool Approximately(float a, float b) {
    // The tolerance is relative: about 0.001 near 1000. The tiny floor lets 0 match 0 under the
    // strict `<`, while 1e-9 still differs from 0.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

float Repeat(float value, float length) {
    if (length <= 0.0f) {
        return 0.0f;
    }
    // `floor` makes negative values wrap upward: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding, and `length` itself can come out.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With value 7 and length 5, `Repeat` gives 7 of 10, which lies 2 from the middle, so the
    // result is 3.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    // Returns `to` itself once within reach, so repeated calls arrive exactly and never overshoot.
    // A negative `maxStep` moves away.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. Half a turn comes out as +180.
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    // Clamping the share keeps the point between the ends. For a segment of no length the share is
    // 1, but `along` is zero, so the result is `start`.
    return start + along * Fraction(Dot(point - start, along), LengthSquared(along));
}

float Angle(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    return sine == 0.0f && cosine == 0.0f ? 0.0f : Heading(sine, cosine);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    // From forward to right about up is +90, in line with yaw. Opposite directions have no cross
    // product and give +180.
    return Dot(about, Cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

float YawOf(Vec3 direction) {
    return LengthSquared(Flat(direction)) > 0.0f ? Heading(direction.x, direction.z) : 0.0f;
}

Quat Euler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    // Many turns leave an axis still. A turn of +0 is exactly the identity and needs no sine or
    // cosine; -0 turns its axis by a signed zero and takes the long way.
    const auto turn = [](float angle, Vec3 about) {
        return angle == 0.0f && !std::signbit(angle) ? Quat(1.0f, 0.0f, 0.0f, 0.0f)
                                                     : glm::angleAxis(angle, about);
    };
    return turn(radians.y, axis::up) * turn(radians.x, axis::right) *
           turn(radians.z, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * axis::right;
    const Vec3 up = rotation * axis::up;
    const Vec3 forward = rotation * axis::forward;
    // This is the cosine of the pitch. It also scales both arguments of the yaw and of the roll,
    // so it cancels there. As it is never negative, pitch stays within 90 degrees of level:
    // Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    const float level = Length(Flat(forward));

    // Looking straight up or down, yaw and roll are one turn: it all goes to the yaw.
    const bool isVertical = level < 1e-4f;
    const Vec3 angles{Heading(-forward.y, level),
                      isVertical ? Heading(-right.z, right.x) : Heading(forward.x, forward.z),
                      isVertical ? 0.0f : Heading(right.y, up.y)};

    // Rounding must not turn 0 into 360.
    const auto wrap = [](float angle) { return angle < -1e-3f ? angle + 360.0f : std::abs(angle); };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat AngleAxis(float angle, Vec3 about) {
    const Vec3 unit = Normalized(about);
    // A zero axis gets a zero angle and so yields the identity.
    return glm::angleAxis(unit == Vec3(0.0f) ? 0.0f : glm::radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0.0f)) {
        return Yaw(0.0f);
    }
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // `forward` runs along `up`, so no side can be told; the shortest turn from z takes over.
    if (right == Vec3(0.0f)) {
        return FromToRotation(axis::forward, forward);
    }
    // `up` is only a hint. The matrix needs perpendicular axes, so its middle one is worked out
    // anew from the other two.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 unit = Normalized(from);
    const Vec3 about = Normalized(Cross(unit, Normalized(to)));
    // Equal and opposite directions both lack a cross product. For equal ones the angle is 0 and
    // the axis is idle; for opposite ones any perpendicular gives the half turn.
    return AngleAxis(Angle(from, to), about == Vec3(0.0f) ? AnyPerpendicular(unit) : about);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // reading, so the result lies in 0..180.
    return 2.0f * Heading(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f),
            Vec4(axes[2] * scale.z, 0.0f), Vec4(position, 1.0f)};
}

}  // namespace rebloom
