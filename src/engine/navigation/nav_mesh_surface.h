#pragma once

#include "engine/scene/component.h"

namespace rebloom {

class NavMesh;
struct NavTiles;

/// The walkable mesh over the colliders of its branch. It changes only when a build is asked for,
/// and a build redoes only the tiles whose colliders have changed.
class NavMeshSurface : public Component {
public:
    /// Later builds have higher numbers.
    using BuildNumber = int;

    float voxelSize = 0.25f;
    int tileSize = 64;  // voxels along a side

    FIELDS(voxelSize, tileSize)

    NavMeshSurface();
    /// Waits for the builds that are still running, and drops them.
    ~NavMeshSurface() override;

    /// The mesh is in use when this returns.
    void Build();
    /// Builds from the colliders as they are now. The old mesh stays in use until the new one
    /// lands, which it does by itself, in the order asked.
    BuildNumber BuildInBackground();
    /// Whether that build, or a later one, is in use.
    bool HasLanded(BuildNumber build) const { return landedBuild >= build; }

private:
    friend class Navigation;

    struct Builds;

    void Check(Problems& problems) const override;
    void Update() override;

    void Land(BuildNumber build, const NavTiles& tiles);

    std::unique_ptr<Builds> builds;
    std::unique_ptr<NavMesh> mesh;
    BuildNumber landedBuild = 0;
};

}  // namespace rebloom
