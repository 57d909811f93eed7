/*
 * Joins navigation tiles into a Detour mesh and answers nearest-point and path queries on it. A
 * change of tiles also renumbers the islands, which tell at once whether two polygons are
 * connected, and takes a new version, which makes older routes unusable. A path query snaps both
 * ends to the mesh, tries a straight line, then the caller's earlier route, and only then a full
 * search. The polygon corridor that results is pulled taut into corners.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

// Takes ten bits of a 32-bit polygon reference, which must also hold the tile's slot and its salt.
constexpr int maxPolygonsPerTile = 1024;
constexpr int maxSearchNodes = 4096;
// A sight line across more polygons than this counts as blocked, and the path is then searched for
// instead.
constexpr int maxSightPolygons = 128;
/// Most points asked about lie on the mesh or next to it, so a search starts small and widens.
constexpr float firstSearchRadius = 0.25f;
constexpr float searchGrowth = 3.0f;
constexpr float maxSearchRadius = 1000.0f;
/// How far from the mesh the ends of a path may lie.
constexpr float pathEndRadius = 2.0f;
/// A route is kept while its goal and its walker stay this near to it.
constexpr float goalLeeway = 1.0f;
constexpr float walkerLeeway = 0.2f;
constexpr float worldRadius = 100000.0f;
constexpr int noIsland = -1;

const dtQueryFilter everywhere;
// Shared by all meshes, so a route made on one is never taken for a route on another. The first
// version given out is 1.
int lastVersion = 0;

// Detour may deliver the polygons of one query in several batches, so a visitor gathers its result
// in variables that it captures by reference.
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

// Defined here because the unique pointers need the complete Detour types, which the header only
// declares.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::SetTiles(const NavTiles& next) {
    if (!mesh || next.settings != current.settings) {
        StartOver(next.settings);
    }
    // Old tiles go before new ones come, since a changed tile needs the place that its predecessor
    // holds. After a fresh start `current` has no tiles, so nothing is removed and every tile that
    // isn't empty is added.
    for (const auto& [coord, tile] : current.tiles) {
        if (!next.Has(coord, tile)) {
            mesh->removeTile(mesh->getTileRefAt(coord.x, coord.z, 0), nullptr, nullptr);
        }
    }
    for (const auto& [coord, tile] : next.tiles) {
        if (!current.Has(coord, tile) && !tile->polygons.empty()) {
            AddTile(coord, *tile);
        }
    }
    current = next;
    version = ++lastVersion;
    NumberIslands();
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point, float radius) const {
    const std::optional<Spot> spot = NearestSpot(point, radius);
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, NavRoute& route) const {
    const std::optional<Spot> start = NearestSpot(from, pathEndRadius);
    std::optional<Spot> end = NearestSpot(to, pathEndRadius);
    if (!start || !end) {
        return {};
    }

    // Searching for a goal that is cut off would visit the whole island, in every frame.
    const Island island = IslandOf(start->polygon);
    const bool isCutOff = IslandOf(end->polygon) != island;
    if (isCutOff) {
        // The start itself lies at this distance from `to`, so the radius is wide enough to reach
        // its island. Should rounding or the radius limit still leave nothing, the path ends where
        // it starts.
        end = NearestSpot(to, Distance(start->position, to), island).value_or(*start);
    }

    // With a clear line of sight this two-point path is the answer, and the route is left as it
    // was.
    NavPath path{NavPath::Status::Complete, {start->position, end->position}, 2};
    if (!IsInSight(*start, *end)) {
        if (!Resume(route, start->position, *end)) {
            Search(route, *start, *end);
        }
        path = PullTaut(route, start->position, *end);
    }
    if (isCutOff) {
        path.status = NavPath::Status::Partial;
    }
    return path;
}

void NavMesh::StartOver(const NavSettings& settings) {
    const dtNavMeshParams params{
        .tileWidth = settings.TileWidth(),
        .tileHeight = settings.TileWidth(),
        .maxTiles = NavTiles::maxCount,
        .maxPolys = maxPolygonsPerTile,
    };
    mesh = std::make_unique<dtNavMesh>();
    mesh->init(&params);
    // A query is tied to the mesh it was initialised with, so the two are replaced together.
    query = std::make_unique<dtNavMeshQuery>();
    query->init(mesh.get(), maxSearchNodes);
    current = {settings};
}

void NavMesh::AddTile(TileCoord coord, const NavTile& tile) {
    // Joining writes links into a tile's data, so the mesh gets a copy of its own.
    const int size = static_cast<int>(tile.polygons.size());
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::ranges::copy(tile.polygons, data);
    // With this flag the mesh owns the data once it has accepted the tile, and frees it on
    // removal, hence `dtAlloc`. If it refuses, the data is still ours to free.
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        LogError("Navigation: no room for tile {}, {}", coord.x, coord.z);
        dtFree(data);
    }
}

void NavMesh::NumberIslands() {
    firstIndexOfTile.clear();
    const dtNavMesh& tiles = *mesh;
    std::vector<Polygon> polygons;
    for (int slot = 0; slot < tiles.getMaxTiles(); ++slot) {
        const dtMeshTile* tile = tiles.getTile(slot);
        // Empty slots get an entry too, so that a slot number can be used as the index. Slots with
        // 3, 0 and 2 polygons give 0, 3 and 3, and polygon 1 of the last slot has index 4.
        firstIndexOfTile.push_back(polygons.size());
        for (int index = 0; tile->header && index < tile->header->polyCount; ++index) {
            polygons.push_back(tiles.getPolyRefBase(tile) | static_cast<Polygon>(index));
        }
    }

    islands.assign(polygons.size(), noIsland);
    std::vector<Polygon> open;
    // Floods outward from each polygon that has no number yet. An island is named after the index
    // of its seed, and a polygon is numbered before it is pushed, so it enters `open` only once.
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
    // Written as negated comparisons so that NaN is turned away as well; the search below could
    // not be relied on to end with it.
    if (!mesh || !(radius >= 0.0f) || !(Length(point) < worldRadius)) {
        return std::nullopt;
    }
    radius = std::min(radius, maxSearchRadius);

    std::optional<Spot> nearest;
    // Starts at the radius, so it is both the limit for a first hit and the distance to beat
    // afterwards.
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
    std::array<Polygon, maxSightPolygons> crossed;
    int count = 0;
    float wallAt = 0.0f;
    Vec3 wallNormal;
    query->raycast(from.polygon, &from.position.x, &to.position.x, &everywhere, &wallAt,
                   &wallNormal.x, crossed.data(), &count, maxSightPolygons);
    // The ray follows the surface and ignores the target's height, so it may end below or above
    // the target, on another floor. Only arrival in the target's own polygon counts.
    return count > 0 && crossed[count - 1] == to.polygon;
}

/// Drops the polygons that the walker has left behind; false if the route no longer serves.
bool NavMesh::Resume(NavRoute& route, Vec3 from, const Spot& to) const {
    const std::span polygons = std::span(route.polygons).first(route.length);
    // The goal is compared with the one last searched for, not with that of the previous call, so
    // small moves add up: three moves of 0.4 in one direction make 1.2 and force a new search.
    if (route.meshVersion != version || polygons.empty() || polygons.back() != to.polygon ||
        Distance(route.goal, to.position) > goalLeeway) {
        return false;
    }

    int reached = -1;
    float nearestDistance = walkerLeeway;
    for (int index = 0; index < route.length; ++index) {
        Vec3 closest;
        query->closestPointOnPolyBoundary(polygons[index], &from.x, &closest.x);
        // On a tie the later polygon wins, so a walker on a shared edge is taken to have moved on.
        if (const float distance = Distance(from, closest); distance <= nearestDistance) {
            reached = index;
            nearestDistance = distance;
        }
    }
    if (reached < 0) {
        return false;
    }
    // If the walker is at index 2 of 5 polygons, the first two are dropped and 3 remain, with its
    // own polygon in front.
    std::shift_left(polygons.begin(), polygons.end(), reached);
    route.length -= reached;
    return true;
}

void NavMesh::Search(NavRoute& route, const Spot& from, const Spot& to) const {
    // When the goal isn't reached or the array is full, the route ends in another polygon.
    // `PullTaut` then reports it as partial, and `Resume` will refuse it.
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &everywhere,
                    route.polygons.data(), &route.length, std::ssize(route.polygons));
    route.goal = to.position;
    route.meshVersion = version;
}

NavPath NavMesh::PullTaut(const NavRoute& route, Vec3 from, const Spot& to) const {
    if (route.length == 0) {
        return {};
    }
    const bool arrives = route.polygons[route.length - 1] == to.polygon;
    NavPath path{arrives ? NavPath::Status::Complete : NavPath::Status::Partial};
    // Writes the corners straight into `points` as packed floats, and stops at `maxCorners`, so a
    // long path may hold only its first stretch.
    query->findStraightPath(&from.x, &to.position.x, route.polygons.data(), route.length,
                            &path.points[0].x, nullptr, nullptr, &path.cornerCount,
                            NavPath::maxCorners);
    return path;
}

}  // namespace rebloom
