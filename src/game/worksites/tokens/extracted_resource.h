#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class ExtractedResourcePool;

/// A token that shows a resource changing hands. Its object marks where it was played; its model
/// is what moves.
class ExtractedResource : public Component {
public:
    Ref<Transform> model;
    std::vector<Ref<Transform>> lookAtCamera;

    FIELDS(model, lookAtCamera)

    Ref<ExtractedResourcePool> pool;
    bool isFree = true;
    int value = 0;  // credited on arrival
    Entity entityId;

    void Init(ExtractedResourcePool& owner);

    /// Bounces out of `position`, rests, and flies to the player or to the screen's corner.
    void Play(Vec3 position, int amount, bool flyToPlayer);
    /// Flies from the player to `position`, and is worth nothing.
    void FlyToBuilding(Vec3 position, Vec3 startPos);
    /// Ends its flight, and gives it back to its pool.
    void Release();

private:
    void LateUpdate() override;
    void Take();
};

}  // namespace rebloom
