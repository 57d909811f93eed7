#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_tiles.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace rebloom {

/// Built tiles, joined into one walkable mesh. Queries allocate nothing. Main thread only.
class NavMesh {
public:
    NavMesh();
    ~NavMesh();

    /// Swaps only the tiles that differ from those it has.
    void SetTiles(const NavTiles& next);

    std::optional<Vec3> Nearest(Vec3 point, float radius) const;
    NavPath FindPath(Vec3 from, Vec3 to, NavRoute& route) const;

private:
    using Polygon = unsigned int;
    /// Polygons that can be walked between share a number.
    using Island = int;

    struct Spot {
        Vec3 position;
        Polygon polygon = 0;
    };

    void StartOver(const NavSettings& settings);
    void AddTile(TileCoord coord, const NavTile& tile);
    void NumberIslands();
    Island IslandOf(Polygon polygon) const;
    size_t IndexOf(Polygon polygon) const;
    std::optional<Spot> NearestSpot(Vec3 point, float radius,
                                    std::optional<Island> island = {}) const;
    bool IsInSight(const Spot& from, const Spot& to) const;
    bool Resume(NavRoute& route, Vec3 from, const Spot& to) const;
    void Search(NavRoute& route, const Spot& from, const Spot& to) const;
    NavPath PullTaut(const NavRoute& route, Vec3 from, const Spot& to) const;

    NavTiles current;
    /// No other mesh, and no earlier state of this one, has the same.
    int version = 0;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<size_t> firstIndexOfTile;
    std::vector<Island> islands;
};

}  // namespace rebloom
