/*
 * Turns the one form set in a shape into points and indexed faces. SolidOf sends it down one of
 * two routes: Loft skins a stack of convex rings, for boxes, tubes and whatever is turned on a
 * lathe, while Raise lifts an outline with holes through levels, for slabs, discs, planes, prisms
 * and extrusions. Both add points ring by ring, so that faces can count from a ring's first index.
 * The direction of each ring decides which way its faces look.
 */
#include "engine/render/modeling/solid.h"

#include "engine/render/modeling/shape.h"

namespace rebloom {
namespace {

/// A cross-section. Seen from the next one, it runs clockwise.
using Ring = std::vector<Vec3>;

enum class Ends { closed, open };

uint32_t AddRing(Solid& solid, const Ring& ring, float opacity = 1.0f) {
    const auto first = static_cast<uint32_t>(solid.points.size());
    for (const Vec3& position : ring) {
        solid.points.push_back({position, opacity});
    }
    return first;
}

/// Joins two rings of `count` points by a band of quads.
void AddBand(Solid& solid, uint32_t lower, uint32_t upper, uint32_t count) {
    // Starting last at the final point closes the loop. With lower 0, upper 4 and count 4, the
    // first quad is 3, 0, 4 and 3, 4, 7.
    for (uint32_t i = 0, last = count - 1; i < count; last = i++) {
        solid.faces.push_back(
            {lower + last, lower + i, upper + i, lower + last, upper + i, upper + last});
    }
}

Solid::Face Reversed(Solid::Face face) {
    std::ranges::reverse(face);
    return face;
}

Solid::Face Fan(uint32_t first, uint32_t count) {
    Solid::Face face;
    for (uint32_t i = 2; i < count; ++i) {
        face.insert(face.end(), {first, first + i - 1, first + i});
    }
    return face;
}

/// Skins convex rings of equal length.
Solid Loft(const std::vector<Ring>& rings, Ends ends = Ends::closed) {
    const auto count = static_cast<uint32_t>(rings.front().size());
    Solid solid;
    uint32_t last = AddRing(solid, rings.front());
    for (const Ring& ring : std::span(rings).subspan(1)) {
        const uint32_t lower = std::exchange(last, AddRing(solid, ring));
        AddBand(solid, lower, last, count);
    }
    if (ends == Ends::closed) {
        // Seen from outside, the first ring runs counterclockwise, so its cap is turned over; the
        // last ring already runs clockwise.
        solid.faces.push_back(Reversed(Fan(0, count)));
        solid.faces.push_back(Fan(last, count));
    }
    return solid;
}

/// Starts half a side round, so that four sides make a square along the axes.
Outline2D Circle(float radius, int sides) {
    Outline2D circle;
    for (int i = 0; i < sides; ++i) {
        // Four sides start at 45 degrees, with corners 0.71 of the radius out along each axis.
        const float angle = 2.0f * pi * (i + 0.5f) / sides;
        circle.push_back(radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    return circle;
}

Ring AtHeight(const Outline2D& outline, float height) {
    Ring ring;
    for (const Vec2& point : outline) {
        ring.emplace_back(point.x, height, point.y);
    }
    return ring;
}

// Each profile point is a radius and a height. The outer side has to climb, or its faces turn
// inward. A radius of 0 collapses the ring into a point but keeps its length, which Loft needs.
Solid Lathe(const Outline2D& profile, int sides, Ends ends = Ends::closed) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        rings.push_back(AtHeight(Circle(point.x, sides), point.y));
    }
    return Loft(rings, ends);
}

/// A lathe's profile along a circle, between two angles above the horizon.
Outline2D Arc(Vec2 center, float radius, float from, float to, int steps) {
    Outline2D arc;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(i) / steps));
        arc.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return arc;
}

Solid Box(Vec3 size, float bevel, float taper) {
    const Vec3 half = size / 2.0f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const auto ring = [&](float height, float corner) {
        // Each ring has eight points, even where corner is 0 and they coincide in pairs, because
        // Loft needs equal lengths. For a cube of 2 with bevel 0.5, the bottom corner (0.5, 0.5)
        // splits into (0.5, 1) and (1, 0.5) half a unit higher.
        const float x = half.x - bevel, z = half.z - bevel, c = corner;
        Outline2D outline{{x, z + c},   {x + c, z},   {x + c, -z}, {x, -z - c},
                          {-x, -z - c}, {-x - c, -z}, {-x - c, z}, {-x, z + c}};
        for (Vec2& point : outline) {
            point *= Lerp(1.0f, taper, height / size.y + 0.5f);
        }
        return AtHeight(outline, height);
    };
    return Loft({ring(-half.y, 0.0f), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel),
                 ring(half.y, 0.0f)});
}

Solid Cylinder(Vec2 size, float bevel, float taper, int sides) {
    const float bottom = size.x, top = size.x * taper, half = size.y / 2.0f;
    bevel = std::clamp(bevel, 0.0f, std::min({bottom, top, half}));
    return Lathe(
        {{bottom - bevel, -half}, {bottom, bevel - half}, {top, half - bevel}, {top - bevel, half}},
        sides);
}

Solid Tube(const std::vector<Vec3>& path, float radius, float taper, int sides) {
    std::vector<Ring> rings;
    Quat frame = Yaw(0.0f);
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The sum of the directions before and after a point tilts its ring halfway between them.
        // At an end one difference is zero, and the other has to decide alone.
        const Vec3 heading = Normalized(path[i] - path[std::max<size_t>(i, 1) - 1]) +
                             Normalized(path[std::min(i + 1, last)] - path[i]);
        // Turning the previous frame on, instead of building a new one, keeps the rings from
        // twisting against each other.
        frame = FromToRotation(frame * axis::up, heading) * frame;
        // Needs two points: with one, this would divide 0 by 0. FaultOf turns such a path away.
        const float share = Lerp(1.0f, taper, static_cast<float>(i) / last);
        for (Vec3& point : rings.emplace_back(AtHeight(Circle(radius * share, sides), 0.0f))) {
            point = path[i] + frame * point;
        }
    }
    return Loft(rings);
}

/// One cross-section of a raised outline.
struct Level {
    float height;
    float inset = 0.0f;
    float opacity = 1.0f;
};

/// Raises an outline with the shape's holes through the levels. One without height has no bottom.
Solid Raise(const Outline2D& rim, const Shape& shape, const std::vector<Level>& levels) {
    std::vector<Outline2D> outlines{rim};
    outlines.insert(outlines.end(), shape.holes.begin(), shape.holes.end());
    for (Outline2D& outline : outlines) {
        outline = Smoothed(outline, shape.smooth);
        // The rim has to run counterclockwise and the holes clockwise. Inset then shrinks the rim
        // and widens the holes, moving both into the material.
        if ((SignedArea(outline) > 0.0f) != (&outline == &outlines.front())) {
            std::ranges::reverse(outline);
        }
    }

    Solid solid;
    std::vector<Outline2D> section;
    uint32_t perLevel = 0;
    for (const Level& level : levels) {
        section.clear();
        for (const Outline2D& outline : outlines) {
            section.push_back(Inset(outline, level.inset));
            const uint32_t first =
                AddRing(solid, AtHeight(section.back(), level.height), level.opacity);
            if (perLevel > 0) {
                // The new level is passed as the lower one because the rim runs against the
                // direction of a Ring. Joining by index relies on Inset keeping the number of
                // points.
                AddBand(solid, first, first - perLevel, outline.size());
            }
        }
        perLevel = perLevel > 0 ? perLevel : solid.points.size();
    }

    // The last level's triangles serve the first as well, since all levels lay out their points
    // alike. For the top they are turned over and shifted: with 8 points per level and 24 in all,
    // by 16.
    const Solid::Face bottom = Triangulate(section);
    for (uint32_t& index : solid.faces.emplace_back(Reversed(bottom))) {
        index += solid.points.size() - perLevel;
    }
    if (levels.front().height != levels.back().height) {
        solid.faces.push_back(bottom);
    }
    return solid;
}

Solid Slab(const Outline2D& outline, const Shape& shape) {
    if (shape.depth <= 0.0f) {
        // A feathered rim starts transparent and reaches full opacity at the inset; without
        // feather both levels coincide.
        return Raise(outline, shape,
                     {{0.0f, 0.0f, shape.feather > 0.0f ? 0.0f : 1.0f}, {0.0f, shape.feather}});
    }
    const float bevel = std::clamp(shape.bevel, 0.0f, shape.depth);
    return Raise(outline, shape, {{0.0f}, {shape.depth - bevel}, {shape.depth, bevel}});
}

Solid Extrusion(const Outline2D& outline, float depth, const Shape& shape) {
    const float half = depth / 2.0f;
    const float bevel = std::clamp(shape.bevel, 0.0f, half);
    Solid solid =
        Raise(outline, shape, {{-half, bevel}, {bevel - half}, {half - bevel}, {half, bevel}});
    // Tips the outline upright: its y becomes the height, and the raising runs along -z. This
    // rotates without mirroring, so the faces keep their direction.
    for (Solid::Point& point : solid.points) {
        point.position = {point.position.x, point.position.z, -point.position.y};
    }
    return solid;
}

}  // namespace

// Rings that coincide where there is no bevel are fine: meshing drops triangles without area.
Solid SolidOf(const Shape& s) {
    if (s.box) {
        return Box(*s.box, s.bevel, s.taper);
    }
    if (s.cylinder) {
        return Cylinder(*s.cylinder, s.bevel, s.taper, s.sides);
    }
    if (s.cone) {
        return Cylinder(*s.cone, 0.0f, 0.0f, s.sides);
    }
    if (s.sphere) {
        // Half as many steps as sides keeps the facets even: 10 sides give 5 steps of 36 degrees.
        // A single step would leave just the poles.
        return Lathe(Arc({}, *s.sphere, -90.0f, 90.0f, std::max(s.sides / 2, 2)), s.sides);
    }
    if (s.dome) {
        return Lathe(Arc({}, *s.dome, 0.0f, 90.0f, (s.sides + 3) / 4), s.sides);
    }
    if (s.torus) {
        constexpr int tubeSides = 7;
        // The last ring falls on the first, so the tube closes without caps.
        const Outline2D profile =
            Arc({s.torus->x, 0.0f}, s.torus->y / 2.0f, 0.0f, 360.0f, tubeSides);
        return Lathe(profile, s.sides, Ends::open);
    }
    if (!s.lathe.empty()) {
        const bool runsDown = s.lathe.front().y > s.lathe.back().y;
        return Lathe(runsDown ? Outline2D(s.lathe.rbegin(), s.lathe.rend()) : s.lathe, s.sides);
    }
    if (!s.tube.empty()) {
        return Tube(s.tube, s.radius, s.taper, s.sides);
    }
    if (s.prism) {
        const Vec3 half = *s.prism / 2.0f;
        return Extrusion({{-half.x, -half.y}, {half.x, -half.y}, {0.0f, half.y}}, s.prism->z, s);
    }
    if (!s.extrude.empty()) {
        return Extrusion(s.extrude, s.depth, s);
    }
    if (s.plane) {
        const Vec2 half = *s.plane / 2.0f;
        return Slab({-half, {half.x, -half.y}, half, {-half.x, half.y}}, s);
    }
    return Slab(s.disc ? Circle(*s.disc, s.sides) : s.slab, s);
}

}  // namespace rebloom
