#include "engine/navigation/nav_mesh.h"

#include <cstring>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

constexpr int maxPolygonsPerTile = 1024;
constexpr int maxSearchNodes = 4096;
constexpr int maxPathPolygons = 512;
/// Most points asked about lie on the mesh or next to it, so a search starts small and widens.
constexpr float firstSearchRadius = 0.25f;
constexpr float searchGrowth = 3.0f;
constexpr float maxSearchRadius = 1000.0f;
/// How far from the mesh the ends of a path may lie.
constexpr float pathEndRadius = 2.0f;
constexpr float worldRadius = 100000.0f;
constexpr int noIsland = -1;

const dtQueryFilter everywhere;

template <class Visit>
class PolygonVisitor final : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit) : visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, visit);
    }

private:
    Visit visit;
};

}  // namespace

NavMesh::NavMesh(const NavTiles& built)
    : mesh(std::make_unique<dtNavMesh>()), query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams params{
        .tileWidth = built.settings.TileWidth(),
        .tileHeight = built.settings.TileWidth(),
        .maxTiles = std::clamp(static_cast<int>(built.tiles.size()), 1, NavTiles::maxCount),
        .maxPolys = maxPolygonsPerTile,
    };
    mesh->init(&params);
    query->init(mesh.get(), maxSearchNodes);

    for (const auto& [coord, tile] : built.tiles) {
        if (tile->polygons.empty()) {
            continue;
        }
        // Joining writes links into a tile's data, so the mesh gets a copy of its own.
        const int size = static_cast<int>(tile->polygons.size());
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        std::memcpy(data, tile->polygons.data(), size);
        if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            LogError("Navigation: no room for tile {}, {}", coord.x, coord.z);
            dtFree(data);
        }
    }
    NumberIslands();
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float radius) const {
    const std::optional<Spot> spot = NearestSpot(point, radius);
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = NearestSpot(from, pathEndRadius);
    std::optional<Spot> end = NearestSpot(to, pathEndRadius);
    if (!start || !end) {
        return {};
    }

    // Searching for a goal that is cut off would visit the whole island, in every frame.
    const Island island = IslandOf(start->polygon);
    const bool isCutOff = IslandOf(end->polygon) != island;
    if (isCutOff) {
        end = NearestSpot(to, Distance(start->position, to), island).value_or(*start);
    }

    NavPath path = IsInSight(*start, *end)
                       ? NavPath{NavPath::Status::Complete, {start->position, end->position}, 2}
                       : Search(*start, *end);
    if (isCutOff) {
        path.status = NavPath::Status::Partial;
    }
    return path;
}

void NavMesh::NumberIslands() {
    const dtNavMesh& tiles = *mesh;
    std::vector<Polygon> polygons;
    for (int slot = 0; slot < tiles.getMaxTiles(); ++slot) {
        const dtMeshTile* tile = tiles.getTile(slot);
        firstIndexOfTile.push_back(polygons.size());
        for (int index = 0; tile->header && index < tile->header->polyCount; ++index) {
            polygons.push_back(tiles.getPolyRefBase(tile) | static_cast<Polygon>(index));
        }
    }

    islands.assign(polygons.size(), noIsland);
    std::vector<Polygon> open;
    for (const Polygon seed : polygons) {
        const auto reach = [&](Polygon polygon) {
            if (IslandOf(polygon) == noIsland) {
                islands[IndexOf(polygon)] = static_cast<Island>(IndexOf(seed));
                open.push_back(polygon);
            }
        };
        for (reach(seed); !open.empty();) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* poly = nullptr;
            tiles.getTileAndPolyByRefUnsafe(open.back(), &tile, &poly);
            open.pop_back();
            for (auto link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                reach(tile->links[link].ref);
            }
        }
    }
}

NavMesh::Island NavMesh::IslandOf(Polygon polygon) const {
    return islands[IndexOf(polygon)];
}

size_t NavMesh::IndexOf(Polygon polygon) const {
    return firstIndexOfTile[mesh->decodePolyIdTile(polygon)] + mesh->decodePolyIdPoly(polygon);
}

std::optional<NavMesh::Spot> NavMesh::NearestSpot(Vec3 point, float radius,
                                                  std::optional<Island> island) const {
    if (!(radius >= 0.0f) || !(Length(point) < worldRadius)) {
        return std::nullopt;
    }
    radius = std::min(radius, maxSearchRadius);

    std::optional<Spot> nearest;
    float nearestDistance = radius;
    PolygonVisitor visitor([&](Polygon polygon) {
        if (island && IslandOf(polygon) != island) {
            return;
        }
        Vec3 closest;
        query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        if (const float distance = Distance(point, closest); distance <= nearestDistance) {
            nearest = Spot{closest, polygon};
            nearestDistance = distance;
        }
    });

    // A box holds the nearest point for certain only once it reaches as far as the best so far.
    for (float reach = firstSearchRadius;;
         reach = std::min(reach * searchGrowth, nearestDistance)) {
        const Vec3 box(reach);
        query->queryPolygons(&point.x, &box.x, &everywhere, &visitor);
        if (nearestDistance <= reach) {
            return nearest;
        }
    }
}

bool NavMesh::IsInSight(const Spot& from, const Spot& to) const {
    std::array<Polygon, maxPathPolygons> crossed;
    int count = 0;
    float wallAt = 0.0f;
    Vec3 wallNormal;
    query->raycast(from.polygon, &from.position.x, &to.position.x, &everywhere, &wallAt,
                   &wallNormal.x, crossed.data(), &count, maxPathPolygons);
    return count > 0 && crossed[count - 1] == to.polygon;
}

NavPath NavMesh::Search(const Spot& from, const Spot& to) const {
    std::array<Polygon, maxPathPolygons> corridor;
    int length = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &everywhere,
                    corridor.data(), &length, maxPathPolygons);
    if (length == 0) {
        return {};
    }
    NavPath path{corridor[length - 1] == to.polygon ? NavPath::Status::Complete
                                                    : NavPath::Status::Partial};
    query->findStraightPath(&from.position.x, &to.position.x, corridor.data(), length,
                            &path.points[0].x, nullptr, nullptr, &path.cornerCount,
                            NavPath::maxCorners);
    return path;
}

}  // namespace rebloom
