/*
 * Keeps the simulation in line with the scene's colliders and bodies, steps it, and answers casts.
 * Changed colliders wait in staleColliders, and steps and casts both refresh them before anything
 * else. A step hands each body's velocity over, runs the simulation, takes the results back and
 * then gives out the contacts.
 */
#include "engine/physics/physics.h"

#include "engine/content/content.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"

namespace rebloom {
namespace {

/// Longer casts, endless ones too, are cut to this.
constexpr float longestCast = 10000.0f;

std::optional<Cast> MakeCast(Ray ray, float maxDistance, CastFilter filter) {
    // The negated comparison also refuses a distance that is not a number.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !(maxDistance > 0.0f)) {
        return std::nullopt;
    }
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3()) {
        return std::nullopt;
    }
    return Cast{{ray.origin, direction}, std::min(maxDistance, longestCast), filter};
}

}  // namespace

// The simulation keeps a reference to matrix, so the rules filled in below and later calls to
// IgnoreLayerCollision reach it without being passed on.
Physics::Physics(Content& content) : simulation(std::make_unique<Simulation>(matrix)) {
    // With no rules file, the default layer collides with itself and nothing else does; a file
    // that fails to load leaves no pair colliding.
    if (!content.PathOf("collisions.json")) {
        matrix.Set(Layer{}, Layer{}, true);
    } else if (const auto* rules = content.LoadAsset<CollisionRules>("collisions")) {
        matrix = rules->ToMatrix();
    }
}

Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, CastFilter filter) {
    RaycastHit hit;
    const bool hasHit = !RaycastAll(ray, maxDistance, filter, {&hit, 1}).empty();
    return hasHit ? std::optional(hit) : std::nullopt;
}

std::span<RaycastHit> Physics::RaycastAll(Ray ray, float maxDistance, CastFilter filter,
                                          std::span<RaycastHit> buffer) {
    RefreshColliders();
    const std::optional<Cast> cast = MakeCast(ray, maxDistance, filter);
    return cast ? CastRay(*simulation, *cast, buffer) : buffer.first(0);
}

std::optional<RaycastHit> Physics::SphereCast(Ray ray, float radius, float maxDistance,
                                              CastFilter filter) {
    RefreshColliders();
    const std::optional<Cast> cast = MakeCast(ray, maxDistance, filter);
    const bool isBall = radius > 0.0f && std::isfinite(radius);
    return cast && isBall ? CastSphere(*simulation, *cast, radius) : std::nullopt;
}

void Physics::Step() {
    RefreshColliders();
    for (RigidBody* body : bodies) {
        body->BeginStep();
    }
    simulation->Step();
    for (RigidBody* body : bodies) {
        body->EndStep();
    }
    // BeginStep has emptied the contact lists, and each touch is reported once per side, so two
    // touching bodies both get an entry.
    simulation->ForEachTouch([](Collider& collider, Collider& other, Vec3 point, Vec3 normal) {
        if (RigidBody* body = collider.Body()) {
            body->AddContact({other, point, normal});
        }
    });
}

void Physics::ShowBodies(float stepBlend) {
    for (RigidBody* body : bodies) {
        body->Show(stepBlend);
    }
}

void Physics::RefreshColliders() {
    for (const Ref<Collider>& collider : staleColliders) {
        if (collider) {
            Refresh(*collider);
        }
    }
    staleColliders.clear();
}

void Physics::Refresh(Collider& collider) {
    collider.isStale = false;
    const ColliderShape shape = collider.WorldShape();
    const bool isCarried = collider.Body() != nullptr;
    std::unique_ptr<StandIn>& standIn = collider.standIn;
    if (!collider.IsRunning() || !shape.IsValid()) {
        standIn.reset();
    } else if (!standIn || standIn->isCarried != isCarried) {
        standIn = std::make_unique<StandIn>(*simulation, collider, shape, isCarried);
    } else {
        standIn->SetShape(shape);
    }
}

}  // namespace rebloom
