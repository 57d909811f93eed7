#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace rebloom {

/// What a walker remembers of its last path: the polygons that it led through. The search only
/// estimates lengths, so one who asked afresh at every stride could dither between two ways for
/// ever.
class NavRoute {
    friend class NavMesh;

    std::array<unsigned int, 256> polygons;
    int length = 0;
    Vec3 goal;
    int meshVersion = 0;
};

/// The way from one point to another, as the corners of a taut string. The first is the start.
struct NavPath {
    enum class Status {
        None,     ///< One of the ends is not on the mesh.
        Partial,  ///< The goal is cut off; the path ends as near to it as one can walk.
        Complete,
    };

    /// A path that turns more often than this lists its first corners only.
    static constexpr int maxCorners = 16;

    Status status = Status::None;
    std::array<Vec3, maxCorners> points;
    int cornerCount = 0;

    std::span<const Vec3> Corners() const { return std::span(points).first(cornerCount); }
    bool IsComplete() const { return status == Status::Complete; }
};

}  // namespace rebloom
