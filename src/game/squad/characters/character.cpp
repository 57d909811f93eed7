/*
 * Assembles a character from the components on its object and ties it to an entity in the world.
 * `Init` runs the steps in a fixed order: find the parts, create the entity, then initialise the
 * abilities that are there. Abilities are optional, and the methods test for them before use. The
 * game and the world are reached through `characters`, so whatever needs them works only after
 * `Init`. The later methods take the character out of its squad, let it vanish or send it to a
 * home.
 */
#include "game/squad/characters/character.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/game_layers.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_camera_target.h"
#include "game/squad/characters/character_change_skin_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/characters/player.h"
#include "game/squad/health/character_death.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_damage.h"
#include "game/squad/health/character_receive_area_healing.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_layer_control.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/residents/resident.h"
#include "game/squad/residents/resident_components.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/squad/walker/animation_control.h"
#include "game/squad/walker/character_movement_input.h"
#include "game/ui/audio/character_step_sound.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/construction/building.h"

namespace rebloom {

REGISTER_COMPONENT(Character);

void Character::Init(Characters& manager) {
    // Comes first because `GetGame` and `GetWorld` go through this reference, and the steps below
    // need both.
    characters = manager;
    FindParts();
    advancedWalkerController->cameraTransform = GetGame().gameCamera->mainCamera->Object();
    // The entity exists before the abilities are initialised, so their `Init` can already use
    // `entityId`.
    CreateEntity();
    InitAbilities();
}

void Character::FindParts() {
    const auto find = [this]<class... Parts>(Ref<Parts>&... parts) {
        ((parts = GetComponent<Parts>()), ...);
    };
    // These are the parts for movement. The walker, the body and the animation control are used
    // below without a null test, and `Check` insists on them.
    find(mainRigidbody, capsuleCollider, advancedWalkerController, movementInput, animationControl);
    find(player, resident, cleaningRuinsAbility, woodminerAbility, builderAbility, leaderAbility,
         followerAbility, pathfindingAbility, changeSkinAbility, mapCharacter,
         characterCameraTarget, rescueAbility, stepSound, layerControl, health, receiveAreaDamage,
         receiveAreaHealing, death);
    mainTransform = Object();
    // Needs `animationControl`, which was found above, because `SetAnimator` hands the animator on
    // to it. A model without an animator leaves `mainAnimator` as it was.
    if (Animator* animator = modelRootTransform->Object().FindFirst<Animator>()) {
        SetAnimator(*animator);
    }
}

void Character::CreateEntity() {
    entityId = GetWorld().Create(components::Character{this}, components::SceneObject{Object()});
}

void Character::InitAbilities() {
    // Initialises the abilities from left to right and skips the absent ones, so the order of the
    // arguments is the order of the calls.
    const auto init = [this](const auto&... abilities) {
        ((abilities ? abilities->Init(*this) : void()), ...);
    };
    // A skin puts tools into the work abilities' hands, and a resident picks a skin and a layer.
    init(player, cleaningRuinsAbility, woodminerAbility, builderAbility, layerControl);
    init(changeSkinAbility, resident);
    init(leaderAbility, followerAbility, pathfindingAbility, mapCharacter, characterCameraTarget,
         rescueAbility, stepSound, health, receiveAreaDamage, receiveAreaHealing, death);
}

void Character::RemoveEntity() {
    // Without a manager `Init` has not run: there is no entity to delete and no world to ask.
    if (!characters) {
        return;
    }
    if (receiveAreaHealing) {
        // The effect is stopped while the entity still exists.
        receiveAreaHealing->StopEffect();
    }
    GetWorld().Delete(entityId);
}

Game& Character::GetGame() const {
    return *characters->game;
}

World& Character::GetWorld() const {
    return GetGame().GetWorld();
}

float Character::ColliderRadius() const {
    // The collider's radius is in local units and is scaled by x alone: 0.5 at a scale of 1.2
    // gives 0.6. Without a collider `characterRadius` stands in, scaled the same way.
    return (capsuleCollider ? capsuleCollider->radius : characterRadius) * Object().LocalScale().x;
}

bool Character::IsDead() const {
    return death && death->isDead;
}

// Null both for a character that cannot follow and for one that follows nobody at present.
CharacterLeaderAbility* Character::Leader() const {
    return followerAbility ? followerAbility->leader.Get() : nullptr;
}

// Passes the animator to everything that depends on it, so a change of animator should go through
// here. The events component is optional and gets a pointer back to this character.
void Character::SetAnimator(Animator& animator) {
    mainAnimator = animator;
    animationControl->SetAnimator(&animator);
    if (auto* events = animator.GetComponent<CharacterAnimatorEvents>()) {
        events->character = this;
    }
}

void Character::Teleport(Vec3 position) {
    mainRigidbody->MovePosition(position);
}

// Each step is skipped if its ability is absent, so this also serves a character outside any
// squad.
void Character::LeaveSquad(bool reformation) {
    if (cleaningRuinsAbility) {
        cleaningRuinsAbility->Deactivate();
    }
    if (rescueAbility) {
        rescueAbility->Deactivate();
    }
    // A leader can only be found through `followerAbility`, so that is not null inside the branch.
    // The detaching comes before the deactivation, while the ability still names its leader.
    if (CharacterLeaderAbility* leader = Leader()) {
        leader->DetachFollower(*followerAbility, reformation);
    }
    if (followerAbility) {
        followerAbility->Deactivate();
    }
}

void Character::ShrinkAway() {
    constexpr float duration = 0.25f;
    // The entity goes at once, so systems that filter entities pass the character over while its
    // model shrinks for a quarter of a second. `GetWorld` still works, as it does not depend on
    // the entity.
    RemoveEntity();
    advancedWalkerController->SetManualVelocity({});
    SimpleScaleAnimation(*modelRootTransform, GetWorld(),
                         GetGame().gameConfig->goldWorkersDissappearingAnimCurve, duration,
                         &Object());
}

void Character::Settlement(Building& building) {
    // A repeated call replaces the building noted earlier.
    GetWorld().Ensure<components::ResidentSettlement>(entityId) = {building};
    // Those who move into one house share its path: bumping into each other, two could hold each
    // other off one of its points for good.
    if (layerControl) {
        layerControl->SetDefaultLayer(GetGame().layers->transparentCharacterLayer);
    }
    AddPathfindingAbility();
    // The path must have at least one point, since `front()` has no defined result on an empty
    // one.
    pathfindingAbility->SetTarget(building.residentsPath.front()->Position());
    // An ability kept from an earlier walk may still report its arrival, which must not count for
    // this one.
    pathfindingAbility->hasReachedDestination = false;
}

// Does nothing if the ability is already there. One added now was not present for `InitAbilities`,
// so it is initialised here.
void Character::AddPathfindingAbility() {
    if (!pathfindingAbility) {
        pathfindingAbility = Object().AddComponent<CharacterPathfindingAbility>();
        pathfindingAbility->Init(*this);
        pathfindingAbility->checkReaching2D = true;
    }
}

void Character::Check(Problems& problems) const {
    problems.Require(modelRootTransform != nullptr, "modelRootTransform", "is needed");
    // Asks the object itself, because the fields are filled only by `FindParts` during `Init`.
    if (!GetComponent<AdvancedWalkerController>() || !GetComponent<RigidBody>() ||
        !GetComponent<AnimationControl>()) {
        problems.Report("needs a walker, a rigid body and an animation control on its object");
    }
}

}  // namespace rebloom
