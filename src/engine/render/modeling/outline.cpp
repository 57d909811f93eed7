/*
 * Measures, rounds and insets closed outlines, and cuts them into triangles. The filled side lies
 * to the left of each edge, so an outer outline runs counterclockwise and its holes clockwise.
 * `Triangulate` first joins every hole to the outer loop by a cut, then clips ears off the single
 * loop that results. Corners carry their original numbers through this, so that the triangles can
 * refer to the caller's points.
 */
#include "engine/render/modeling/outline.h"

#include <limits>

namespace rebloom {
namespace {

struct Corner {
    Vec2 point;
    uint32_t index;
};
using Loop = std::vector<Corner>;

/// Positive when `c` lies to the left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

const auto& Before(const auto& ring, size_t i) {
    // Adding the size first keeps the unsigned sum from dropping below zero at `i` 0.
    return ring[(i + ring.size() - 1) % ring.size()];
}

const auto& After(const auto& ring, size_t i) {
    return ring[(i + 1) % ring.size()];
}

bool Crosses(Vec2 a, Vec2 b, const Loop& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 c = loop[i].point;
        const Vec2 d = After(loop, i).point;
        // An edge that merely touches `a` or `b` doesn't count, or the edges at the cut's own ends
        // would block it. One with an end on the line between them does.
        if (Side(a, b, c) * Side(a, b, d) <= 0.0f && Side(c, d, a) * Side(c, d, b) < 0.0f) {
            return true;
        }
    }
    return false;
}

/// Whether the way from a corner to `target` starts out over the filled side.
bool LeadsInward(const Loop& loop, size_t i, Vec2 target) {
    // At a corner that turns left, the target must be left of both edges; at one that turns right,
    // left of either. This also tells apart the copies of a corner that earlier cuts have doubled.
    const Vec2 before = Before(loop, i).point, here = loop[i].point, after = After(loop, i).point;
    const bool leftOfIncoming = Side(before, here, target) > 0.0f;
    const bool leftOfOutgoing = Side(here, after, target) > 0.0f;
    return Side(before, here, after) > 0.0f ? leftOfIncoming && leftOfOutgoing
                                            : leftOfIncoming || leftOfOutgoing;
}

/// Joins one of the holes to the outer loop, by a cut along the shortest free line.
void BridgeNearestHole(Loop& outer, std::vector<Loop>& holes) {
    struct {
        float length = std::numeric_limits<float>::max();
        size_t from = 0, hole = 0, to = 0;
    } best;
    for (size_t hole = 0; hole < holes.size(); ++hole) {
        for (size_t from = 0; from < outer.size(); ++from) {
            for (size_t to = 0; to < holes[hole].size(); ++to) {
                const Vec2 a = outer[from].point, b = holes[hole][to].point;
                const auto blocks = [&](const Loop& loop) { return Crosses(a, b, loop); };
                // The cheap test of the length comes first, so the loops are searched only for a
                // cut that would be shorter than the best.
                if (Distance(a, b) < best.length && LeadsInward(outer, from, b) && !blocks(outer) &&
                    std::ranges::none_of(holes, blocks)) {
                    best = {Distance(a, b), from, hole, to};
                }
            }
        }
    }
    // Walks the cut to the hole, round it and back, which doubles both ends. With outer corners 0
    // 1 2 3 and hole 4 5 6 7, a cut from 1 to 6 gives 0 1 6 7 4 5 6 1 2 3.
    Loop detour = holes[best.hole];
    std::ranges::rotate(detour, detour.begin() + best.to);
    detour.insert(detour.end(), {detour.front(), outer[best.from]});
    outer.insert(outer.begin() + best.from + 1, detour.begin(), detour.end());
    holes.erase(holes.begin() + best.hole);
}

// The corner must turn left, and no other may lie in its triangle or on the rim. Corners at the
// same place as one of the three are passed over, since the cuts leave such doubles.
bool IsEar(const Loop& loop, size_t i) {
    const Vec2 a = Before(loop, i).point, b = loop[i].point, c = After(loop, i).point;
    return Side(a, b, c) > 0.0f && std::ranges::none_of(loop, [&](const Corner& corner) {
               const Vec2 p = corner.point;
               return p != a && p != b && p != c && Side(a, b, p) >= 0.0f &&
                      Side(b, c, p) >= 0.0f && Side(c, a, p) >= 0.0f;
           });
}

}  // namespace

// Adds up a fan of triangles from the first point. Positive when counterclockwise, and 0 for an
// empty outline.
float SignedArea(const Outline2D& outline) {
    float twice = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        twice += Side(outline[0], outline[i], After(outline, i));
    }
    return twice / 2.0f;
}

Outline2D Smoothed(Outline2D outline, int passes) {
    constexpr float cut = 0.25f;
    for (int pass = 0; pass < passes; ++pass) {
        Outline2D next;
        for (size_t i = 0; i < outline.size(); ++i) {
            // Each corner gives way to two points, a quarter of the way along its edges, so every
            // pass doubles the count: 4 points become 16 in two passes.
            next.push_back(Lerp(outline[i], Before(outline, i), cut));
            next.push_back(Lerp(outline[i], After(outline, i), cut));
        }
        outline = std::move(next);
    }
    return outline;
}

// Moves the points to the left for a positive distance, which shrinks a counterclockwise outline.
// Their number and order stay the same.
Outline2D Inset(const Outline2D& outline, float distance) {
    constexpr float sharpestJoint = 0.25f;
    Outline2D inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - Before(outline, i));
        const Vec2 out = Normalized(After(outline, i) - outline[i]);
        // Long enough that both edges move by the full distance: at a right angle the point shifts
        // by `distance` along each of them. The lower bound keeps a sharp spike from shooting off,
        // at no more than about 2.8 times the distance.
        const Vec2 miter = (in + out) / std::max(1.0f + glm::dot(in, out), sharpestJoint);
        inset.push_back(outline[i] + Vec2(-miter.y, miter.x) * distance);
    }
    return inset;
}

// The first outline is the outer one, and there must be at least one; the others are holes.
// Indices count through all of them in order, so after an outer square a hole starts at 4.
std::vector<uint32_t> Triangulate(std::span<const Outline2D> outlines) {
    std::vector<Loop> holes;
    uint32_t count = 0;
    for (const Outline2D& outline : outlines) {
        Loop& loop = holes.emplace_back();
        for (const Vec2& point : outline) {
            loop.push_back({point, count++});
        }
    }
    Loop loop = std::move(holes.front());
    holes.erase(holes.begin());
    while (!holes.empty()) {
        BridgeNearestHole(loop, holes);
    }

    std::vector<uint32_t> triangles;
    // After a cut `i` already names the next corner, and the remainder wraps it round the
    // shortened loop. A full round without an ear ends the search. A loop of 10 corners, a square
    // with a square hole, gives 8 triangles.
    for (size_t i = 0, misses = 0; loop.size() >= 3 && misses < loop.size(); i %= loop.size()) {
        if (IsEar(loop, i)) {
            triangles.insert(triangles.end(),
                             {Before(loop, i).index, loop[i].index, After(loop, i).index});
            loop.erase(loop.begin() + i);
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace rebloom
