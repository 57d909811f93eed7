/*
 * Runs the life of one pooled token. `Init` gives it an entity that it keeps through all its
 * flights; `Play` and `FlyToBuilding` take the token and add a flight component to that entity,
 * which the token systems then advance. `Release` strips the flight and makes the token free
 * again.
 */
#include "game/worksites/tokens/extracted_resource.h"

#include "engine/render/camera.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/tokens/extracted_resource_pool.h"
#include "game/worksites/tokens/token_systems.h"

namespace rebloom {

REGISTER_COMPONENT(ExtractedResource);

void ExtractedResource::Init(ExtractedResourcePool& owner) {
    pool = owner;
    entityId = owner.GetGame().GetWorld().Create(components::ExtractedResource{this});
}

void ExtractedResource::Play(Vec3 position, int amount, bool flyToPlayer) {
    Take();
    value = amount;

    Random& looks = GetScene().looks;
    Object().SetPosition(position);
    // The bounce moves the model along its local z axis, so this yaw decides which way the token
    // jumps.
    Object().SetLocalYaw(looks.Range(0.0f, 360.0f));
    const auto& parameters = pool->animationParameters;
    const float distance = looks.Range(parameters.distanceMin, parameters.distanceMax);
    pool->GetGame().GetWorld().Add(entityId, components::ExtractedResourceAnimation{
                                                 .distance = distance, .flyToPlayer = flyToPlayer});
}

void ExtractedResource::FlyToBuilding(Vec3 position, Vec3 startPos) {
    Take();
    EcsController& ecs = *pool->GetGame().ecs;
    // `value` may still hold the amount of an earlier `Play`; this flight ends without crediting
    // it.
    ecs.world.Add(entityId,
                  components::ExtractedResourceFlyToBuildingAnimation{.position = position});
    // Posed at once, because the system moves the model only when it next runs. Until then it
    // would show at full size at the object's old position.
    model->SetPosition(startPos);
    model->SetLocalScale(
        ecs.Get<systems::ExtractedResourceFlyToBuildingAnimation>().arc.scaleCurve(0.0f));
}

void ExtractedResource::Take() {
    isFree = false;
    Object().SetActive(true);
}

void ExtractedResource::Release() {
    World& world = pool->GetGame().GetWorld();
    // Either flight may have been running, or none: new and already free tokens are released too.
    world.Remove<components::ExtractedResourceAnimation>(entityId);
    world.Remove<components::ExtractedResourceFlyToBuildingAnimation>(entityId);
    isFree = true;
    Object().SetActive(false);
    // Both flights move and scale the model on its own, so it has to return to its object before
    // the next use.
    model->SetLocalPosition(Vec3(0.0f));
    model->SetLocalScale(1.0f);
}

void ExtractedResource::LateUpdate() {
    if (!pool) {
        return;
    }
    const Vec3 eye = pool->GetGame().gameCamera->mainCamera->Position();
    for (const Ref<Transform>& face : lookAtCamera) {
        face->SetRotation(LookRotation(eye - face->Position()));
    }
}

}  // namespace rebloom
