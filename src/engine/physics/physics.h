#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision_matrix.h"
#include "engine/physics/raycast_hit.h"

namespace rebloom {

class Content;
class RigidBody;
class Simulation;

/// The scene's colliders and bodies (see docs/physics.md). Steps and casts allocate nothing.
///
/// A cast sees every collider where it is now, and none that it starts inside of. Its direction
/// may have any length; one that is zero or not a number hits nothing.
class Physics {
public:
    explicit Physics(Content& content);
    ~Physics();

    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, CastFilter filter = {});
    /// Fills the start of `buffer` with the nearest hit on each collider, nearest first, and
    /// returns that part. The hits that don't fit are the farthest.
    std::span<RaycastHit> RaycastAll(Ray ray, float maxDistance, CastFilter filter,
                                     std::span<RaycastHit> buffer);
    std::optional<RaycastHit> SphereCast(Ray ray, float radius, float maxDistance,
                                         CastFilter filter = {});

    /// Holds from the next step, also for bodies that already touch.
    void IgnoreLayerCollision(Layer a, Layer b, bool ignore) { matrix.Set(a, b, !ignore); }
    LayerMask LayersCollidingWith(Layer layer) const { return matrix.CollidingWith(layer); }

    /// Moves the bodies on by `Time::step`.
    void Step();
    /// Puts the bodies' objects that far between the last two steps.
    void ShowBodies(float stepBlend);

private:
    friend class Collider;
    friend class RigidBody;

    void RefreshColliders();
    void Refresh(Collider& collider);

    CollisionMatrix matrix;
    std::unique_ptr<Simulation> simulation;
    std::vector<Ref<Collider>> staleColliders;
    std::vector<RigidBody*> bodies;
};

}  // namespace rebloom
