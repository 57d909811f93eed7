#pragma once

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

    /// Clockwise from the bottom left; possibly none. With the flag, only the walkable ones.
    std::vector<Vec3> GetPositions(bool navMeshSamplePosition) const;
    /// Those of the positions from which one can walk all the way to the destination.
    std::vector<Vec3> KeepConnected(std::vector<Vec3> positions, Vec3 destination) const;

    void Check(Problems& problems) const override;

private:
    bool IsWalkable(Vec3 point) const;
};

}  // namespace rebloom
