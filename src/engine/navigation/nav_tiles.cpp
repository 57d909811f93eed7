/*
 * Splits the colliders into square tiles and bakes those that differ from the previous build.
 * Sources are first sorted by the tiles they can influence; a tile with the same settings and
 * sources is then shared, and the others are baked together at the end. Tiles that no source
 * reaches have no entry in the result.
 */
#include "engine/navigation/nav_tiles.h"

#include <atomic>
#include <thread>

#include "engine/base/log.h"
#include "engine/navigation/tile_baker.h"

namespace rebloom {
namespace {

/// Below this many tiles each, starting another thread costs more than it saves.
constexpr size_t tilesPerThread = 2;

std::map<TileCoord, std::vector<NavSource>> SortIntoTiles(std::span<const NavSource> sources,
                                                          const NavSettings& settings) {
    const float border = static_cast<float>(settings.BorderVoxels()) * settings.voxelSize;
    std::map<TileCoord, std::vector<NavSource>> tiles;
    for (const NavSource& source : sources) {
        const Bounds bounds = source.shape.WorldBounds();
        const Vec3 first = glm::floor((bounds.min - border) / settings.TileWidth());
        const Vec3 last = glm::floor((bounds.max + border) / settings.TileWidth());
        // Counted in floats before the casts below, so that huge bounds cannot overflow an int.
        // The limit is for one collider, not for the whole build.
        if ((last.x - first.x + 1.0f) * (last.z - first.z + 1.0f) > NavTiles::maxCount) {
            LogError("Navigation: a collider is too large to build on");
            continue;
        }
        for (int x = static_cast<int>(first.x); x <= static_cast<int>(last.x); ++x) {
            for (int z = static_cast<int>(first.z); z <= static_cast<int>(last.z); ++z) {
                tiles[{x, z}].push_back(source);
            }
        }
    }
    return tiles;
}

/// Each thread claims the next tile and writes only that one.
void BakeInParallel(std::span<const std::pair<TileCoord, NavTile*>> tiles,
                    const NavSettings& settings) {
    std::atomic<size_t> next = 0;
    const auto bake = [&] {
        for (size_t claimed = next++; claimed < tiles.size(); claimed = next++) {
            const auto [coord, tile] = tiles[claimed];
            tile->polygons = BakeTile(coord, tile->sources, settings);
        }
    };
    // Nine tiles on eight cores give min(8, 4) = 4 threads: three helpers and the caller. With one
    // tile, or an unknown core count of 0, the caller bakes alone.
    const size_t threadCount =
        std::min<size_t>(std::thread::hardware_concurrency(), tiles.size() / tilesPerThread);
    // Declared after `next` and `bake`, which the helpers use by reference: the helpers are joined
    // first, and so every tile is finished on return.
    std::vector<std::jthread> helpers;
    for (size_t running = 1; running < threadCount; ++running) {
        helpers.emplace_back(bake);
    }
    bake();
}

}  // namespace

NavTiles BuildNavTiles(std::span<const NavSource> sources, const NavSettings& settings,
                       const NavTiles& previous) {
    NavTiles result{settings};
    std::vector<std::pair<TileCoord, NavTile*>> changed;
    for (auto& [coord, tileSources] : SortIntoTiles(sources, settings)) {
        const auto old = previous.tiles.find(coord);
        // The sources are compared in order, so the same colliders in another order count as a
        // change.
        if (previous.settings == settings && old != previous.tiles.end() &&
            old->second->sources == tileSources) {
            result.tiles.insert(*old);
            continue;
        }
        // The map holds the tile as const, so a writable pointer is kept for the baking. It stays
        // valid because moving the shared pointer does not move the tile.
        auto tile = std::make_shared<NavTile>(NavTile{std::move(tileSources)});
        changed.emplace_back(coord, tile.get());
        result.tiles.emplace(coord, std::move(tile));
    }
    BakeInParallel(changed, settings);
    return result;
}

}  // namespace rebloom
