#pragma once

#include <compare>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/data/fields.h"
#include "engine/navigation/nav_source.h"

namespace rebloom {

/// Who walks. The mesh holds the places where the agent's middle can be.
struct NavAgent {
    float radius = 0.5f;
    float height = 1.8f;
    float climb = 0.4f;
    float maxSlope = 45.0f;

    FIELDS(radius, height, climb, maxSlope)

    bool operator==(const NavAgent&) const = default;
};

struct NavSettings {
    NavAgent agent;
    float voxelSize = 0.25f;
    int tileSize = 64;  // voxels along a side

    float TileWidth() const { return voxelSize * static_cast<float>(tileSize); }
    /// The voxels around a tile whose contents still shape it.
    int BorderVoxels() const { return RadiusVoxels() + 3; }
    int RadiusVoxels() const { return static_cast<int>(std::ceil(agent.radius / voxelSize)); }

    bool operator==(const NavSettings&) const = default;
};

/// A place in the tile grid, which starts at the world's origin.
struct TileCoord {
    int x = 0;
    int z = 0;

    auto operator<=>(const TileCoord&) const = default;
};

struct NavTile {
    /// What it was built from, to tell whether it is still good.
    std::vector<NavSource> sources;
    /// Empty where nothing can be walked on.
    std::vector<unsigned char> polygons;
};

/// The result of one build. Tiles never change once built, so builds and threads share them.
struct NavTiles {
    static constexpr int maxCount = 4096;

    NavSettings settings;
    std::map<TileCoord, std::shared_ptr<const NavTile>> tiles;

    bool Has(TileCoord coord, const std::shared_ptr<const NavTile>& tile) const {
        const auto found = tiles.find(coord);
        return found != tiles.end() && found->second == tile;
    }
};

/// Takes from `previous` each tile whose sources are the same, and builds the others on several
/// cores. Touches nothing but its arguments, so any thread may call it.
NavTiles BuildNavTiles(std::span<const NavSource> sources, const NavSettings& settings,
                       const NavTiles& previous);

}  // namespace rebloom
