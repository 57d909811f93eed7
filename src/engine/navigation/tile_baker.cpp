/*
 * Bakes one tile with Recast and packs it as Detour tile data. The sources become voxels, the
 * voxels become floors where the agent fits, and the floors become polygons. Each step reads the
 * members that the one before it filled, so the order is fixed. Nothing is reset between tiles, so
 * a baker serves for a single `Bake`.
 */
#include "engine/navigation/tile_baker.h"

#include <utility>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/base/log.h"

namespace rebloom {
namespace {

constexpr float voxelHeight = 0.05f;
/// A floor is rounded up to the next voxel. With the grid this far above round heights, the mesh
/// lies on such a floor and not a voxel over it.
constexpr float gridLift = 0.001f;
constexpr float lowestFloor = -100.0f + gridLift;
// Recast stores span heights in 13 bits, at most 8191 voxels. At 0.05 each that is 409.55, so the
// grid ends at about 309.55.
constexpr float highestFloor = lowestFloor + voxelHeight * RC_SPAN_MAX_HEIGHT;
constexpr float maxEdgeError = 1.0f;  // voxels
constexpr int maxEdgeLength = 16;     // voxels
// At the default voxel size of 0.25 this is one square unit of floor. Recast spares smaller
// islands that touch the tile's border, as they may go on beyond it.
constexpr int minIslandArea = 16;     // voxels
/// Merged regions make sprawling polygons, over which the search misjudges distances.
constexpr int mergeBelowArea = 0;
// Where two spans merge and their tops are at most this far apart, the result is walkable if
// either was.
constexpr int mergeFloorsWithin = 1;  // voxels

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Holds the working data of one tile. It keeps a reference to the settings, which must outlive it.
class TileBaker {
public:
    TileBaker(TileCoord coord, const NavSettings& settings) : coord(coord), settings(settings) {}

    std::vector<unsigned char> Bake(std::span<const NavSource> sources) {
        // The chain stops at the first step that fails. The caller then gets the same empty result
        // as for a tile without floor, and the log tells the two apart.
        if (!(Voxelize(sources) && FindWalkable() && Polygonize())) {
            LogError("Navigation: tile {}, {} could not be built", coord.x, coord.z);
            return {};
        }
        return polygons->npolys > 0 ? Pack() : std::vector<unsigned char>{};
    }

private:
    // The field covers the tile and its border on every side. With the default settings that is 64
    // + 2 * 5 = 74 voxels, or 18.5 units, and tile 1 starts at 16 - 1.25 = 14.75.
    bool Create(rcHeightfield& field) {
        const int side = settings.tileSize + 2 * settings.BorderVoxels();
        const float border = static_cast<float>(settings.BorderVoxels()) * settings.voxelSize;
        const float width = static_cast<float>(side) * settings.voxelSize;
        const Vec3 min(static_cast<float>(coord.x) * settings.TileWidth() - border, lowestFloor,
                       static_cast<float>(coord.z) * settings.TileWidth() - border);
        const Vec3 max(min.x + width, highestFloor, min.z + width);
        return rcCreateHeightfield(&context, field, side, side, &min.x, &max.x, settings.voxelSize,
                                   voxelHeight);
    }

    bool Voxelize(std::span<const NavSource> sources) {
        if (!Create(voxels) || !Create(shell)) {
            return false;
        }
        // Convex shapes are rasterized and filled one at a time, since two in `shell` together
        // would also have the gap between them filled. A mesh may enclose rooms, so its surface
        // goes straight to `voxels`.
        return std::ranges::all_of(sources, [&](const NavSource& source) {
            return source.shape.kind == ColliderShape::Kind::Mesh
                       ? Rasterize(source, voxels)
                       : Rasterize(source, shell) && FillShell();
        });
    }

    bool Rasterize(const NavSource& source, rcHeightfield& field) {
        const float minNormalY = std::cos(glm::radians(settings.agent.maxSlope));
        source.Triangulate(triangles);
        return std::ranges::all_of(triangles, [&](const NavSource::Triangle& triangle) {
            const auto& [a, b, c] = triangle;
            // The normal's y is the cosine of the slope, about 0.707 at the default 45 degrees.
            // Its sign depends on the winding, which differs even between the faces of a box.
            const bool isLevel = std::abs(Normalized(Cross(b - a, c - a)).y) >= minNormalY;
            const unsigned char area =
                source.isWalkable && isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA;
            return rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, field, mergeFloorsWithin);
        });
    }

    /// Moves one convex shape from `shell` to `voxels`, solid. Left hollow, a house would hold a
    /// floor that nobody can reach, and targets would snap to it.
    bool FillShell() {
        for (int column = 0; column < shell.width * shell.height; ++column) {
            // Emptying the column readies `shell` for the next shape. The spans can still be read,
            // as they live in the field's own pool.
            const rcSpan* bottom = std::exchange(shell.spans[column], nullptr);
            const rcSpan* top = bottom;
            while (top && top->next) {
                top = top->next;
            }
            // One span runs from the lowest bottom to the highest top and takes the area of the
            // top, where one would stand. Columns that the shape misses have no `top` and are
            // skipped. Cells lie row by row: at a width of 74, column 150 is x 2, z 2.
            if (top && !rcAddSpan(&context, voxels, column % shell.width, column / shell.width,
                                  bottom->smin, top->smax, top->area, mergeFloorsWithin)) {
                return false;
            }
        }
        return true;
    }

    // Height is rounded up and climb down, so that rounding does not admit an agent where it would
    // not fit. The defaults give 36 and 8 voxels. Floors with too little headroom go first;
    // eroding by the radius then leaves the places where the agent's middle can be.
    bool FindWalkable() {
        const int height = static_cast<int>(std::ceil(settings.agent.height / voxelHeight));
        const int climb = static_cast<int>(settings.agent.climb / voxelHeight);
        rcFilterWalkableLowHeightSpans(&context, height, voxels);
        return rcBuildCompactHeightfield(&context, height, climb, voxels, *floors) &&
               rcErodeWalkableArea(&context, settings.RadiusVoxels(), *floors);
    }

    bool Polygonize() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // The regions are grown from the distance field, so that must come first. The border has
        // shaped the floors by now, and the regions leave it out, so that the polygons end at the
        // tile's edge.
        return rcBuildDistanceField(&context, *floors) &&
               rcBuildRegions(&context, *floors, settings.BorderVoxels(), minIslandArea,
                              mergeBelowArea) &&
               rcBuildContours(&context, *floors, maxEdgeError, maxEdgeLength, *contours) &&
               rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    }

    std::vector<unsigned char> Pack() {
        // A polygon without any flag is one that queries pass over.
        std::fill_n(polygons->flags, polygons->npolys, 1);

        // Detour's tile grid is flat, so its y is the world's z. `cs` and `ch` turn the voxel
        // coordinates of the vertices back into world units.
        dtNavMeshCreateParams params{
            .verts = polygons->verts,
            .vertCount = polygons->nverts,
            .polys = polygons->polys,
            .polyFlags = polygons->flags,
            .polyAreas = polygons->areas,
            .polyCount = polygons->npolys,
            .nvp = polygons->nvp,
            .tileX = coord.x,
            .tileY = coord.z,
            .walkableHeight = settings.agent.height,
            .walkableRadius = settings.agent.radius,
            .walkableClimb = settings.agent.climb,
            .cs = polygons->cs,
            .ch = polygons->ch,
            .buildBvTree = true,
        };
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) {
            return {};
        }
        // The data comes from Detour's allocator and must go back through `dtFree`, so the result
        // is a copy.
        std::vector<unsigned char> packed(data, data + size);
        dtFree(data);
        return packed;
    }

    const TileCoord coord;
    const NavSettings& settings;
    rcContext context{false};
    // Kept between sources so that its memory is reused.
    std::vector<NavSource::Triangle> triangles;
    rcHeightfield shell;
    rcHeightfield voxels;
    Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
};

}  // namespace

std::vector<unsigned char> BakeTile(TileCoord coord, std::span<const NavSource> sources,
                                    const NavSettings& settings) {
    return TileBaker(coord, settings).Bake(sources);
}

}  // namespace rebloom
