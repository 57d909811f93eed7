#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace rebloom {

class Camera;

/// Finds places on the ground just beyond the edges of the screen.
class OutOfScreenSpawner : public Component {
public:
    Ref<Camera> TargetCamera;
    /// The size of the sampled rectangle, in screens.
    float Scale = 1.2f;
    int Samples = 24;
    LayerMask RaycastLayer;
    /// Ground that is farther than this from the navigation mesh is not walkable.
    float navMeshSampleDistanceTreshold = 0.1f;

    FIELDS(TargetCamera, Scale, Samples, RaycastLayer, navMeshSampleDistanceTreshold)

    /// Clockwise from the bottom left; possibly none. With the flag, only the walkable ones, each
    /// moved onto the navigation mesh.
    std::vector<Vec3> GetPositions(bool navMeshSamplePosition) const;
    /// Those of the positions from which one can walk all the way to the destination.
    std::vector<Vec3> KeepConnected(std::vector<Vec3> positions, Vec3 destination) const;

    void Check(Problems& problems) const override;

private:
    /// The nearest point of the navigation mesh, unless the ground lies too far off it.
    std::optional<Vec3> WalkableNear(Vec3 ground) const;
};

}  // namespace rebloom
