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
    explicit NavMesh(const NavTiles& tiles);
    ~NavMesh();

    std::optional<Vec3> Nearest(Vec3 point, float radius) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;

private:
    using Polygon = unsigned int;
    /// Polygons that can be walked between share a number.
    using Island = int;

    struct Spot {
        Vec3 position;
        Polygon polygon = 0;
    };

    void NumberIslands();
    Island IslandOf(Polygon polygon) const;
    size_t IndexOf(Polygon polygon) const;
    std::optional<Spot> NearestSpot(Vec3 point, float radius,
                                    std::optional<Island> island = {}) const;
    bool IsInSight(const Spot& from, const Spot& to) const;
    NavPath Search(const Spot& from, const Spot& to) const;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<size_t> firstIndexOfTile;
    std::vector<Island> islands;
};

}  // namespace rebloom
