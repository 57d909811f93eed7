/*
 * Turns a piece's solid into mesh vertices and triangles. Points at the same place are welded
 * first, and faces become facets on the welded points. Each corner then gets a normal blended from
 * the facets that meet there at a shallow enough angle. A vertex is shared where the normals agree
 * and doubled where they don't, which makes the creases.
 */
#include "engine/render/modeling/meshing.h"

#include <map>

#include "engine/render/mesh.h"
#include "engine/render/modeling/assembly.h"

namespace rebloom {
namespace {

/// Faces that meet at less than 56 degrees look round: a bevel's corner does, a hexagon doesn't.
constexpr float roundCosine = 0.56f;
// Within about 0.8 degrees, which counts as the same direction.
constexpr float flatCosine = 0.9999f;

// A face, or a single triangle of a faceted piece. `area` holds twice the true area, which does no
// harm as only ratios of it are used.
struct Facet {
    std::vector<std::array<uint32_t, 3>> triangles;
    Vec3 normal{0.0f};
    float area = 0.0f;
};

/// Its direction is the normal, and its length twice the area.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) {
    return Cross(b - a, c - a);
}

/// For each point, the first one that lies at the same place.
std::vector<uint32_t> Weld(const Solid& solid) {
    constexpr float cellsPerMetre = 4999.0f;
    std::map<std::array<long, 3>, uint32_t> firstAt;
    std::vector<uint32_t> welded;
    for (const Solid::Point& point : solid.points) {
        const Vec3 cell = point.position * cellsPerMetre;
        const std::array key{std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
        // `welded.size()` is the number of the current point, and `try_emplace` keeps an earlier
        // one: places A, B, A give 0, 1, 0.
        welded.push_back(firstAt.try_emplace(key, welded.size()).first->second);
    }
    return welded;
}

/// The faces on welded points, without what has no area.
std::vector<Facet> FacetsOf(const Solid& solid, bool oneForEachTriangle) {
    constexpr float leastArea = 1e-9f;
    const std::vector<uint32_t> welded = Weld(solid);
    std::vector<Facet> facets;
    for (const Solid::Face& face : solid.faces) {
        const size_t first = facets.size();
        for (size_t i = 0; i < face.size(); i += 3) {
            const std::array corners{welded[face[i]], welded[face[i + 1]], welded[face[i + 2]]};
            const auto at = [&](int corner) { return solid.points[corners[corner]].position; };
            const Vec3 area = AreaVector(at(0), at(1), at(2));
            // Welding can collapse a triangle to a line or a point. Dropping it here keeps the
            // later normalising from dividing by zero.
            if (Length(area) <= leastArea) {
                continue;
            }
            // A face opens its facet at the first triangle that is kept, so one that loses them
            // all leaves no empty facet.
            if (oneForEachTriangle || facets.size() == first) {
                facets.emplace_back();
            }
            facets.back().triangles.push_back(corners);
            facets.back().normal += area;
            facets.back().area += Length(area);
        }
    }
    for (Facet& facet : facets) {
        // Dividing by the area first gives a flat face a vector of length about 1, however tiny
        // the face is.
        facet.normal = Normalized(facet.normal / facet.area);
    }
    return facets;
}

/// Large faces outweigh small ones by far, so that they stay flat and their bevels do the bending.
Vec3 NormalAt(const Facet& own, const std::vector<const Facet*>& meeting, float leastCosine) {
    Vec3 sum(0.0f);
    for (const Facet* other : meeting) {
        if (Dot(own.normal, other->normal) >= leastCosine) {
            // A neighbour ten times as large weighs a hundred times as much as the facet itself,
            // which has weight 1.
            sum += other->normal * std::pow(other->area / own.area, 2.0f);
        }
    }
    return Normalized(sum);
}

Color ColorAt(const Piece& piece, const Solid::Point& point) {
    const Color bottom = piece.color.value_or(colors::white);
    const Color color = Lerp(bottom, piece.topColor.value_or(bottom), point.rise);
    // Brightness leaves the alpha alone, and then all channels are multiplied by it: a red of 0.8
    // with alpha 0.5 and opacity 0.5 becomes red 0.2, alpha 0.25.
    return (color * piece.brightness).WithAlpha(1.0f) * (color.a * point.opacity);
}

}  // namespace

// The section must already exist. Vertices are shared within one piece only, since the tables of
// points start empty on each call.
void AddToMesh(const Piece& piece, Mesh& mesh, size_t section) {
    const bool isFaceted = piece.faceted.value_or(false);
    const std::vector<Facet> facets = FacetsOf(piece.solid, isFaceted);
    std::vector<std::vector<const Facet*>> facetsAt(piece.solid.points.size());
    for (const Facet& facet : facets) {
        for (const auto& triangle : facet.triangles) {
            for (const uint32_t point : triangle) {
                // Facets are visited one after another, so looking at the last entry is enough to
                // list each once. A second entry would double its weight in the normal.
                if (facetsAt[point].empty() || facetsAt[point].back() != &facet) {
                    facetsAt[point].push_back(&facet);
                }
            }
        }
    }

    std::vector<std::vector<uint32_t>> verticesAt(piece.solid.points.size());
    const auto vertexFor = [&](const Facet& facet, uint32_t index) {
        const Vec3 normal = NormalAt(facet, facetsAt[index], isFaceted ? flatCosine : roundCosine);
        for (const uint32_t vertex : verticesAt[index]) {
            // At a cube's corner three faces meet at right angles, too steep to blend, so three
            // vertices arise there and 24 in all.
            if (Dot(mesh.vertices[vertex].normal, normal) >= flatCosine) {
                return vertex;
            }
        }
        const Solid::Point& point = piece.solid.points[index];
        mesh.vertices.push_back({point.position, normal, ColorAt(piece, point)});
        mesh.bounds.Add(point.position);
        return verticesAt[index].emplace_back(mesh.vertices.size() - 1);
    };

    for (const Facet& facet : facets) {
        for (const auto& [a, b, c] : facet.triangles) {
            const auto& points = piece.solid.points;
            // Taken from the triangle and not from the facet, whose normal is an average if the
            // face is bent. A floor at height 2 that faces up gets the plane (0, 1, 0, -2).
            const Vec3 normal = glm::normalize(
                AreaVector(points[a].position, points[b].position, points[c].position));
            mesh.sections[section].push_back(
                {{vertexFor(facet, a), vertexFor(facet, b), vertexFor(facet, c)},
                 Vec4(normal, -Dot(normal, points[a].position))});
        }
    }
}

}  // namespace rebloom
