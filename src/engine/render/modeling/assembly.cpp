/*
 * Turns shapes into placed, coloured pieces. For each shape `AddCopies` makes a first copy, works
 * out the placements and adds a moved copy for each. A shape may hold a group, which `FirstCopy`
 * assembles by calling `Assemble` again, so colours and materials are settled from the innermost
 * shape outwards. Chance comes from seeds in the shapes, and the order in which numbers are drawn
 * is part of the result.
 */
#include "engine/render/modeling/assembly.h"

#include "engine/base/random.h"
#include "engine/render/model.h"

namespace rebloom {
namespace {

void ForEachPoint(auto& assembly, auto visit) {
    for (auto& piece : assembly.pieces) {
        std::ranges::for_each(piece.solid.points, visit);
    }
}

Bounds BoundsOf(const Assembly& assembly) {
    Bounds bounds;
    ForEachPoint(assembly, [&](const Solid::Point& point) { bounds.Add(point.position); });
    return bounds;
}

void Move(Assembly& assembly, const Mat4& matrix) {
    ForEachPoint(assembly, [&](Solid::Point& point) {
        point.position = matrix * Vec4(point.position, 1.0f);
    });
    for (ShadowCaster& shadow : assembly.shadows) {
        shadow.placement = matrix * shadow.placement;
    }
    // A mirroring matrix turns the triangles inside out. Reversing a face's whole index list turns
    // them back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (glm::determinant(matrix) < 0.0f) {
        for (Piece& piece : assembly.pieces) {
            std::ranges::for_each(piece.solid.faces, std::ranges::reverse);
        }
    }
}

Mat4 Placed(Vec3 position, Quat rotation = Yaw(0.0f)) {
    return Compose(position, rotation, Vec3(1.0f));
}

/// Points at one place get one dent, so that no seam opens; a flat shape stays flat.
void Dent(Assembly& assembly, float distance, int seed) {
    constexpr float cellsPerMetre = 997.0f;
    // The sign is 0 along an axis without extent and 1 otherwise, so a flat shape isn't dented out
    // of its plane.
    const Vec3 reach = glm::sign(BoundsOf(assembly).Size()) * distance;
    ForEachPoint(assembly, [&](Solid::Point& point) {
        // Chains the three rounded coordinates into one seed, so the dent depends on the place and
        // not on the point's number.
        uint64_t place = seed;
        for (int i = 0; i < 3; ++i) {
            place = Random(place + std::lround(point.position[i] * cellsPerMetre)).Next();
        }
        point.position += Random(place).InsideUnitSphere() * reach;
    });
}

// Fills in what the pieces leave unset; colours they already have are recoloured instead. Runs
// once for each level of grouping, the innermost first.
void Paint(Assembly& assembly, const Shape& shape) {
    const Bounds bounds = BoundsOf(assembly);
    for (Piece& piece : assembly.pieces) {
        piece.color = piece.color ? shape.recolor(*piece.color) : shape.color;
        piece.material = piece.material ? piece.material : shape.material;
        if (!piece.faceted) {
            piece.faceted = shape.rough > 0.0f ? shape.faceted.value_or(true) : shape.faceted;
        }
        if (piece.topColor) {
            piece.topColor = shape.recolor(*piece.topColor);
        } else if (shape.topColor) {
            piece.topColor = shape.topColor;
            for (Solid::Point& point : piece.solid.points) {
                // Measured over the whole shape, so that one gradient runs through all its pieces:
                // between heights 1 and 3, a point at 2 gets 0.5. Pieces with a top colour of
                // their own keep the rise they have.
                point.rise = InverseLerp(bounds.min.y, bounds.max.y, point.position.y);
            }
        }
    }
}

/// The shape once, in its place.
Assembly FirstCopy(const Shape& shape) {
    Assembly copy = shape.model            ? shape.model->GetAssembly()
                    : !shape.group.empty() ? Assemble(shape.group)
                                           : Assembly{{Piece{SolidOf(shape)}}};
    if (copy.pieces.empty()) {
        return copy;
    }
    // Dents come before the scale, which therefore stretches them too.
    if (shape.rough > 0.0f) {
        Dent(copy, shape.rough, shape.seed);
    }
    if (shape.shadow) {
        // One shadow for the whole shape replaces those of its parts. Its bounds are taken before
        // the turn and scale, which `Move` then puts into the shadow's placement.
        copy.shadows = {{.bounds = BoundsOf(copy), .footprint = *shape.shadow}};
    }
    Move(copy, Compose(Vec3(0.0f), Euler(shape.turn), shape.scale));
    // Painting follows the move, so that the gradient runs upwards however the shape is turned.
    Paint(copy, shape);
    return copy;
}

using Placements = std::vector<Mat4>;

/// Replaces each placement by `count` that are moved on from it by `further(index)`.
void Multiply(Placements& placements, size_t count, auto further) {
    Placements multiplied;
    for (size_t i = 0; i < count; ++i) {
        const Mat4 move = further(i);
        for (const Mat4& placement : placements) {
            // The new move stands on the left, so it acts in the group's space, after the
            // placement.
            multiplied.push_back(move * placement);
        }
    }
    placements = std::move(multiplied);
}

// Each stage multiplies the copies of the one before: a `repeat` of 3, an `around` of 4 and one
// mirror axis give 24.
Placements PlacementsOf(const Shape& shape, Vec3 origin, Random& random) {
    Placements all;
    for (int i = 0; i < shape.repeat; ++i) {
        all.push_back(Placed(origin + shape.step * float(i), Euler(shape.stepTurn * float(i))));
    }
    if (!shape.places.empty()) {
        Multiply(all, shape.places.size(), [&](size_t i) { return Placed(shape.places[i]); });
    }
    if (shape.scatter > 0) {
        Multiply(all, shape.scatter, [&](size_t) {
            // The braces fix the order in which the two numbers are drawn, which a function's
            // arguments would not.
            const Vec2 spot = Vec2{random.Value() - 0.5f, random.Value() - 0.5f} * shape.within;
            // Takes the copies back to the origin, turns them there and sets them down at the
            // spot. Otherwise they would swing round the group's centre.
            return Placed(origin + Vec3(spot.x, 0.0f, spot.y), Yaw(random.Range(0.0f, 360.0f))) *
                   Placed(-origin);
        });
    }
    Multiply(all, shape.around,
             [&](size_t i) { return Placed(Vec3(0.0f), Yaw(360.0f * i / shape.around)); });
    for (const char axisName : shape.mirror) {
        Multiply(all, 2, [&](size_t i) {
            Mat4 flip(1.0f);
            // The letter picks the matrix column, x, y or z. The first round keeps the copies as
            // they are, the second adds their mirror images.
            flip[axisName - 'x'] *= i == 0 ? 1.0f : -1.0f;
            return flip;
        });
    }
    return all;
}

void AddCopies(const Shape& shape, Assembly& whole) {
    const Assembly first = FirstCopy(shape);
    // With `on`, the lowest point rests at the given height: a shape reaching down to -0.5, put on
    // 2, gets its origin at 2.5.
    const Vec3 origin = shape.on ? *shape.on - axis::up * BoundsOf(first).min.y : shape.at;
    // The number of pieces so far is mixed in, so that equal shapes in one list can still vary
    // differently.
    Random random(shape.seed + whole.pieces.size());
    for (const Mat4& placement : PlacementsOf(shape, origin, random)) {
        Assembly copy = first;
        Move(copy, placement);
        // Drawn once for each copy, so its pieces keep their contrast. A `vary` of 0.1 gives 0.9
        // to 1.1, multiplied with any variation from inner groups.
        const float brightness = 1.0f + random.Range(-shape.vary, shape.vary);
        for (Piece& piece : copy.pieces) {
            piece.brightness *= brightness;
            whole.pieces.push_back(std::move(piece));
        }
        whole.shadows.insert(whole.shadows.end(), copy.shadows.begin(), copy.shadows.end());
    }
}

}  // namespace

Assembly Assemble(std::span<const Shape> shapes) {
    Assembly whole;
    for (const Shape& shape : shapes) {
        if (shape.isSound) {
            AddCopies(shape, whole);
        }
    }
    return whole;
}

}  // namespace rebloom
