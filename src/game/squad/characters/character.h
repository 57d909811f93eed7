#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"
#include "game/squad/facing/character_orientation.h"

namespace rebloom {

class AdvancedWalkerController;
class AnimationControl;
class Animator;
class Building;
class CapsuleCollider;
class CharacterBuilderAbility;
class CharacterCameraTarget;
class CharacterChangeSkinAbility;
class CharacterCleaningRuinsAbility;
class CharacterDeath;
class CharacterFollowerAbility;
class CharacterHealth;
class CharacterLayerControl;
class CharacterLeaderAbility;
class CharacterMovementInput;
class CharacterPathfindingAbility;
class CharacterReceiveAreaDamage;
class CharacterReceiveAreaHealing;
class CharacterRescueAbility;
class CharacterStepSound;
class CharacterWoodminerAbility;
class Characters;
class Game;
class MapCharacter;
class OffScreenIndicator;
class Player;
class Resident;
class RigidBody;
class World;

/// Anybody who walks: the player, a worker, a resident, a dog. What it can do is decided by the
/// abilities on its object; each puts a component on its entity, by which the systems find it.
class Character : public Component {
public:
    float characterRadius = 1.0f;  // serves when there is no capsule collider
    /// The body never turns; this child, which holds the model, does.
    Ref<Transform> modelRootTransform;
    CharacterOrientation characterOrientation;

    FIELDS(characterRadius, modelRootTransform, characterOrientation)

    Ref<Characters> characters;
    Ref<OffScreenIndicator> offScreenIndicator;  // only a dog has one
    Entity entityId;

    // The body, found by `Init`.
    Ref<Transform> mainTransform;
    Ref<Animator> mainAnimator;  // changes with the skin
    Ref<RigidBody> mainRigidbody;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<AdvancedWalkerController> advancedWalkerController;
    Ref<CharacterMovementInput> movementInput;
    Ref<AnimationControl> animationControl;

    // The abilities, found by `Init`. Any of them may be missing.
    Ref<Player> player;
    Ref<Resident> resident;
    Ref<CharacterCleaningRuinsAbility> cleaningRuinsAbility;
    Ref<CharacterWoodminerAbility> woodminerAbility;
    Ref<CharacterBuilderAbility> builderAbility;
    Ref<CharacterLeaderAbility> leaderAbility;
    Ref<CharacterFollowerAbility> followerAbility;
    Ref<CharacterPathfindingAbility> pathfindingAbility;
    Ref<CharacterChangeSkinAbility> changeSkinAbility;
    Ref<MapCharacter> mapCharacter;
    Ref<CharacterCameraTarget> characterCameraTarget;
    Ref<CharacterRescueAbility> rescueAbility;
    Ref<CharacterStepSound> stepSound;
    Ref<CharacterLayerControl> layerControl;
    Ref<CharacterHealth> health;
    Ref<CharacterReceiveAreaDamage> receiveAreaDamage;
    Ref<CharacterReceiveAreaHealing> receiveAreaHealing;
    Ref<CharacterDeath> death;

    /// Creates the entity and initialises every ability.
    void Init(Characters& manager);
    /// Takes the character out of the simulation; its object stays.
    void RemoveEntity();

    Game& GetGame() const;
    World& GetWorld() const;
    float ColliderRadius() const;
    bool IsDead() const;
    /// The leader whose squad it is in, or null.
    CharacterLeaderAbility* Leader() const;

    void SetAnimator(Animator& animator);
    /// Puts the body there at once.
    void Teleport(Vec3 position);
    /// Drops whatever it is cleaning or dragging, and follows nobody from now on.
    void LeaveSquad(bool reformation);
    /// Takes it out of the simulation, and destroys it once its model has shrunk to nothing.
    void ShrinkAway();
    /// Sends it to live in the building, which needs a path for residents.
    void Settlement(Building& building);
    /// Does nothing when it has one.
    void AddPathfindingAbility();

    void Check(Problems& problems) const override;

private:
    void FindParts();
    void CreateEntity();
    void InitAbilities();
};

}  // namespace rebloom
