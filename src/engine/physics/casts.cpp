/*
 * Casts rays and spheres against the colliders in Bullet's world and turns its results into
 * `RaycastHit`s. For a ray, the broadphase hands `RayCollector` the colliders whose bounds it
 * crosses; boxes are then solved exactly here, other shapes by Bullet, and the nearest hits are
 * kept in order. A sphere is swept by Bullet against every kind of shape and yields just the
 * nearest hit. Both apply the same filter, and hits on a mesh also get their triangle.
 */
#include "engine/physics/casts.h"

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"

namespace rebloom {
namespace {

bool Accepts(const CastFilter& filter, const StandIn& standIn) {
    return filter.layers.Contains(standIn.collider.Object().GetLayer()) &&
           (filter.hitsBodies || !standIn.isCarried);
}

btTransform At(Vec3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

/// Bullet only closes in on a box to a centimetre, which would make walkers tremble on the ground.
std::optional<RaycastHit> CastAtBox(const Cast& cast, const StandIn& standIn) {
    // Works in the box's own axes, where each pair of faces bounds one coordinate. The ray is in
    // the box from the last near face it passes, `enter`, to the first far face, `leave`. From x =
    // -5 along +x with an extent of 1, it enters at 4 through the face with normal -x and leaves
    // at 6.
    const ColliderShape& box = standIn.GetShape();
    const Quat toLocal = glm::conjugate(box.rotation);
    const Vec3 origin = toLocal * (cast.ray.origin - box.center);
    const Vec3 direction = toLocal * cast.ray.direction;

    float enter = 0.0f;
    float leave = cast.length;
    std::optional<Vec3> normal;
    for (int along = 0; along < 3; ++along) {
        // A ray parallel to these faces never crosses them, and dividing by its direction would
        // fail: it either misses or is between them all along.
        if (direction[along] == 0.0f) {
            if (std::abs(origin[along]) > box.extents[along]) {
                return std::nullopt;
            }
            continue;
        }
        const float nearFace = -std::copysign(box.extents[along], direction[along]);
        // A near face behind the start changes nothing, while one exactly at the start counts,
        // with distance 0.
        if (const float distance = (nearFace - origin[along]) / direction[along];
            distance >= enter) {
            enter = distance;
            // Replaces the normal of an earlier axis, so that a single component is set.
            normal.emplace()[along] = std::copysign(1.0f, nearFace);
        }
        leave = std::min(leave, (-nearFace - origin[along]) / direction[along]);
    }
    // Without a normal, all near faces lie behind the start: the ray begins inside the box or
    // beyond it. If `enter` is past `leave`, it misses the box or the box is out of reach.
    if (!normal || enter > leave) {
        return std::nullopt;
    }
    return RaycastHit{&standIn.collider, cast.ray.At(enter), box.rotation * *normal, enter};
}

void AddTriangle(RaycastHit& hit, int triangle, const StandIn& standIn,
                 const Simulation& simulation) {
    if (const ColliderShape& shape = standIn.GetShape(); shape.mesh && triangle >= 0) {
        // Undoes the shape's placement, last step first, since the barycentric coordinates are
        // worked out on the unscaled mesh.
        const Vec3 local = glm::conjugate(shape.rotation) * (hit.point - shape.center);
        hit.triangle = triangle;
        hit.barycentric = simulation.Barycentric(*shape.mesh, triangle, local / shape.extents);
    }
}

// Also remembers the triangle, which the base class doesn't keep. Bullet reports no hit farther
// than the closest so far, so the last one stored belongs to the final hit.
struct NearestAlongRay final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isWorld) override {
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, isWorld);
    }

    int triangle = -1;
};

/// Tests the colliders whose bounds the ray crosses, and keeps the nearest hits in order.
struct RayCollector final : btBroadphaseRayCallback {
    RayCollector(const Simulation& simulation, const Cast& cast, std::span<RaycastHit> buffer)
        : simulation(simulation), cast(cast), buffer(buffer) {
        // Bullet's broadphase reads these fields for its bounds test and leaves filling them to
        // the callback. A zero direction gets a huge inverse in place of a division by zero, and
        // the sign picks the bound that is met first.
        for (int along = 0; along < 3; ++along) {
            const float direction = cast.ray.direction[along];
            m_rayDirectionInverse[along] = direction == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction;
            m_signs[along] = direction < 0.0f;
        }
        m_lambda_max = cast.length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const StandIn& standIn = StandIn::Of(*proxy);
        if (Accepts(cast.filter, standIn)) {
            const bool isBox = standIn.GetShape().kind == ColliderShape::Kind::Box;
            if (const auto hit = isBox ? CastAtBox(cast, standIn) : CastAtAny(*proxy)) {
                Keep(*hit);
            }
        }
        // Goes on after a hit, because colliders don't arrive in order of distance.
        return true;
    }

    std::optional<RaycastHit> CastAtAny(const btBroadphaseProxy& proxy) const {
        auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
        NearestAlongRay nearest(ToBullet(cast.ray.origin), ToBullet(cast.End()));
        btCollisionWorld::rayTestSingle(At(cast.ray.origin), At(cast.End()), object,
                                        object->getCollisionShape(), object->getWorldTransform(),
                                        nearest);
        if (!nearest.hasHit()) {
            return std::nullopt;
        }
        const StandIn& standIn = StandIn::Of(proxy);
        // The fraction is a share of the cast's length: 0.25 of 8 is a distance of 2.
        RaycastHit hit{&standIn.collider, FromBullet(nearest.m_hitPointWorld),
                       FromBullet(nearest.m_hitNormalWorld),
                       nearest.m_closestHitFraction * cast.length};
        AddTriangle(hit, nearest.triangle, standIn, simulation);
        return hit;
    }

    // Inserts the hit in order of distance. With 2, 5 and 9 kept, a 4 takes the place of 5, which
    // takes that of 9; the 9 is then appended, or dropped if the buffer is full. An empty buffer
    // keeps nothing.
    void Keep(RaycastHit hit) {
        for (RaycastHit& kept : buffer.first(count)) {
            if (hit.distance < kept.distance) {
                std::swap(hit, kept);
            }
        }
        if (count < buffer.size()) {
            buffer[count++] = hit;
        }
    }

    const Simulation& simulation;
    const Cast& cast;
    std::span<RaycastHit> buffer;
    size_t count = 0;
};

struct NearestAlongSweep final : btCollisionWorld::ClosestConvexResultCallback {
    explicit NearestAlongSweep(const Cast& cast)
        : ClosestConvexResultCallback(ToBullet(cast.ray.origin), ToBullet(cast.End())),
          filter(cast.filter) {}

    // Replaces Bullet's own test of groups and masks.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(filter, StandIn::Of(*proxy));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isWorld) override {
        if (result.m_hitFraction <= 0.0f) {
            // Returning the closest fraction unchanged ignores this collider and lets the sweep
            // find others farther on.
            return m_closestHitFraction;  // it starts inside
        }
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(result, isWorld);
    }

    CastFilter filter;
    int triangle = -1;
};

}  // namespace

// The result is the filled front of the caller's buffer, nearest first, and lives no longer than
// that buffer.
std::span<RaycastHit> CastRay(Simulation& simulation, const Cast& cast,
                              std::span<RaycastHit> buffer) {
    RayCollector collector(simulation, cast, buffer);
    simulation.world.getBroadphase()->rayTest(ToBullet(cast.ray.origin), ToBullet(cast.End()),
                                              collector);
    return buffer.first(collector.count);
}

std::optional<RaycastHit> CastSphere(Simulation& simulation, const Cast& cast, float radius) {
    const btSphereShape sphere(radius);
    NearestAlongSweep nearest(cast);
    simulation.world.convexSweepTest(&sphere, At(cast.ray.origin), At(cast.End()), nearest);
    if (!nearest.hasHit()) {
        return std::nullopt;
    }
    const StandIn& standIn = StandIn::Of(*nearest.m_hitCollisionObject);
    // The distance is how far the sphere's centre travels, whereas the point is where its surface
    // touches, so the point generally doesn't lie on the ray.
    RaycastHit hit{&standIn.collider, FromBullet(nearest.m_hitPointWorld),
                   FromBullet(nearest.m_hitNormalWorld),
                   nearest.m_closestHitFraction * cast.length};
    AddTriangle(hit, nearest.triangle, standIn, simulation);
    return hit;
}

}  // namespace rebloom
