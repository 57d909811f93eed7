#pragma once

#include <optional>

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"

namespace rebloom {

class ExperienceLevel;
class Game;
class Location;
class LocationSegment;
class World;

/// An obstacle and a source of wood. It loses its parts as it is chopped and regrows them later; a
/// leafless one comes back as another, living tree.
class Tree : public Component {
public:
    struct TreePart {
        Ref<SceneObject> sceneObject;
        Ref<SceneObject> shadow;  // optional; shown while this is the first part standing
        bool isDestroyed = false;

        FIELDS(sceneObject, shadow)
    };

    int prefabId = 0;
    bool hasLeafs = false;
    float radius = 0.5f;  // of the trunk, before scaling
    bool overrideMaxHealth = false;
    int overrideMaxHealthValue = 0;
    int woodRewardOnDestroy = 0;    // `Init` multiplies it by the level's factor
    float regenerationTime = 0.0f;  // from felling to regrowth
    std::vector<Template<Tree>> regenerationTreesPrefabs;
    float randomScaleMin = 1.0f;
    float randomScaleMax = 1.0f;
    ExperienceLevel* requiredExperienceLevel = nullptr;  // reaching it makes the tree regrow
    int requiredExperienceLevelId = 0;
    Ref<Transform> model;
    std::vector<Ref<SceneObject>> colliders;
    std::vector<TreePart> parts;  // in the order in which they are chopped off
    Ref<Transform> shadowTr;
    Vec3 shadowRotation{0.0f};

    FIELDS(prefabId, hasLeafs, radius, overrideMaxHealth, overrideMaxHealthValue,
           woodRewardOnDestroy, regenerationTime, regenerationTreesPrefabs, randomScaleMin,
           randomScaleMax, requiredExperienceLevel, requiredExperienceLevelId, model, colliders,
           parts, shadowTr, shadowRotation)

    Ref<Location> location;
    Ref<LocationSegment> locationSegment;  // empty outside every segment
    Vec3 startPosition{0.0f};
    int maxHealth = 0;
    int currentHealth = 0;
    bool isBeingChoppedRightNow = false;  // set by `Claim`
    Entity choppingCharacterEntityId;
    bool wasReplacedByAliveTree = false;
    Ref<Tree> aliveTree;
    bool isRegenerating = false;
    bool excludeFromDetection = false;  // it has been replaced
    bool excludeFromSave = false;       // it is a replacement
    Entity entityId;

    void Init(Location& owner);
    void RemoveEntity();

    float Radius() const { return radius * Object().LocalScale().x; }
    /// Standing, and neither regrowing nor replaced.
    bool IsStanding() const;
    /// Standing, in a part of the level that is open.
    bool IsChoppable() const;
    /// The ground between its trunk and a body of that radius.
    float GapTo(Vec3 position, float bodyRadius) const;

    /// Reserves the tree for one character until the next frame.
    void Claim(Entity character);
    /// The one way to damage a tree; applied later in the frame.
    void AddDamageComponent(int value);
    void AddDamageAnimationComponent();

    /// Starts the wait for regrowth at `timerValue`, unless it runs.
    void AutoRegenerationTimer(std::optional<float> customRegenerationDelay = {},
                               float timerValue = 0.0f);
    /// Grows the missing parts back, after a random delay unless one is given.
    void Regenerate(std::optional<float> delay = {});
    /// `Regenerate` for this tree, or for the living one that takes or has taken its place.
    void Regrow(std::optional<float> delay = {});
    /// The same at once.
    void RestoreImmediate();
    /// Hides a leafless tree and appends a living one to the level's list. Null for a tree that has
    /// leaves, has been replaced, or has nothing to turn into.
    Tree* ReplaceByAliveTree(int health);

    /// Shows the parts that its health leaves it.
    void UpdateVisual();
    void UpdateShadows();
    /// Full health, every part at its size, and solid again.
    void MakeWhole();
    /// The part that regrows next, or -1.
    int LastDestroyedPart() const;

    void Check(Problems& problems) const override;

private:
    World& GetWorld() const;
    void EnableColliders();
    void DisableColliders();
    Tree& Successor();
    void TakeAfter(const Tree& dead);

    Ref<Game> game;
};

}  // namespace rebloom
