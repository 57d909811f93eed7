#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees, and a positive yaw turns z
/// toward x. Nothing here makes a NaN of finite input: a zero direction gives zero or no turn.
namespace rebloom {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;

namespace axis {
inline constexpr Vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
}  // namespace axis

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Bit for bit: zeros of either sign differ, and a NaN matches itself. What was worked out from
/// one value is exactly what working it out from the other would give.
template <class T>
bool IsSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours, with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    t = Clamp01(t);
    return from * (1.0f - t) + to * t;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
/// `part / whole` clamped to 0..1. Nothing to do counts as done: a whole of 0 or less gives 1.
float Fraction(float part, float whole);
bool Approximately(float a, float b);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// Bounces `value` between 0 and `length`.
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float DistanceSquared(Vec3 a, Vec3 b) {
    return LengthSquared(a - b);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}
inline float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

bool IsFinite(Vec3 v);
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end);
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 about);
/// The heading of a direction: 0 along z, 90 along x.
float YawOf(Vec3 direction);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 angles);
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 about);
/// `AngleAxis` about `up`, which is a unit already.
inline Quat Yaw(float angle) {
    return glm::angleAxis(glm::radians(angle), axis::up);
}
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// Turns the short way round, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace rebloom
