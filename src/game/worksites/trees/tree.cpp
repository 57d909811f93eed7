/*
 * Holds a tree's health and keeps its looks in step with it. `Init` must run before the rest,
 * since it sets the game, the health and the entity that they use. Claims, damage and shaking are
 * left as components on that entity for systems to act on. Whoever changes `currentHealth` calls
 * `UpdateVisual` afterwards, which derives the standing parts, the shadow and the loss of the
 * colliders from it.
 */
#include "game/worksites/trees/tree.h"

#include "engine/content/findings.h"
#include "engine/ecs/world.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/experience/experience_level.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/core/game_config.h"
#include "game/core/level.h"
#include "game/core/levels.h"
#include "game/flow/location/location.h"
#include "game/flow/location/quadrant.h"
#include "game/flow/segments/location_segment.h"
#include "game/worksites/trees/trees_components.h"

namespace rebloom {

REGISTER_COMPONENT(Tree);

namespace {

// Rounds up, so 10 times 1.25 gives 13, and a small positive amount never shrinks to zero under a
// positive multiplier.
int ScaleUp(int amount, float multiplier) {
    return static_cast<int>(std::ceil(multiplier * static_cast<float>(amount)));
}

float RoundToHundredths(float value) {
    return std::nearbyint(value * 100.0f) / 100.0f;
}

}  // namespace

void Tree::Init(Location& owner) {
    location = owner;
    game = owner.game;
    startPosition = Position();
    locationSegment = owner.FindSegmentAt(startPosition);

    const Level& level = *game->levels->current;
    // The override replaces only the base; the level's multiplier still applies, so 20 at 1.5
    // becomes 30.
    const int baseHealth = overrideMaxHealth ? overrideMaxHealthValue : level.TreesHealth();
    maxHealth = currentHealth = ScaleUp(baseHealth, level.TreesHealthMultiplier());
    // Overwrites the authored value, so a second `Init` would multiply it again.
    woodRewardOnDestroy = ScaleUp(woodRewardOnDestroy, level.WoodRewardOnDestroyMultiplier());

    entityId = GetWorld().Create(components::Tree{this}, components::SceneObject{Object()});
    if (requiredExperienceLevel) {
        GetWorld().Add<components::TreeFollowsExperience>(entityId);
    }
    if (owner.quadrants && owner.quadrants->treesQuadrant) {
        owner.quadrants->treesQuadrant->AddEntity(entityId, startPosition);
    }

    if (shadowTr) {
        shadowTr->SetEulerAngles(shadowRotation);
    }
    // A draw of 1.034 plus an increase of 0.1 becomes 1.13. `Radius` grows with this scale too.
    const float scale = GetRandom().Range(randomScaleMin, randomScaleMax);
    Object().SetLocalScale(RoundToHundredths(scale + game->gameConfig->increaseTreesScale));
}

void Tree::RemoveEntity() {
    GetWorld().Delete(entityId);
}

World& Tree::GetWorld() const {
    return game->GetWorld();
}

bool Tree::IsStanding() const {
    return currentHealth > 0 && !isRegenerating && !excludeFromDetection;
}

bool Tree::IsChoppable() const {
    // A tree outside every segment counts as unlocked.
    return IsStanding() && (!locationSegment || locationSegment->isUnlocked);
}

float Tree::GapTo(Vec3 position, float bodyRadius) const {
    // At a distance of 3, a trunk of 0.6 and a body of 0.4 leave 2. An overlap gives 0, not a
    // negative gap.
    return std::max(FlatDistance(position, startPosition) - Radius() - bodyRadius, 0.0f);
}

void Tree::Claim(Entity character) {
    isBeingChoppedRightNow = true;
    // A later claim replaces the earlier character.
    choppingCharacterEntityId = character;
    GetWorld().Ensure<components::TreeIsClaimed>(entityId);
}

void Tree::AddDamageComponent(int value) {
    // Hits add up until they are applied: 2 and 3 make 5.
    GetWorld().Ensure<components::TreeDamage>(entityId).value += value;
}

void Tree::AddDamageAnimationComponent() {
    // A hit during a shake starts it over.
    GetWorld().Ensure<components::TreeDamageAnimation>(entityId).timer = 0.0f;
}

void Tree::UpdateVisual() {
    // Each part stands for an equal share of the health, the first part for the top share.
    const int64_t count = std::ssize(parts);
    for (int64_t i = 0; i < count; ++i) {
        // With 100 health and 4 parts, the first part goes at 75, the next at 50 and the last only
        // at 0. Multiplying out avoids rounding, and the 64-bit `count` keeps the products from
        // overflowing.
        parts[i].isDestroyed = currentHealth * count <= maxHealth * (count - 1 - i);
        parts[i].sceneObject->SetActive(!parts[i].isDestroyed);
    }
    UpdateShadows();
    // Only switches them off; `MakeWhole` is what makes the tree solid again.
    if (currentHealth <= 0) {
        DisableColliders();
    }
}

void Tree::UpdateShadows() {
    // With every part gone this is the end, and no shadow stays on.
    const auto first = std::ranges::find(parts, false, &TreePart::isDestroyed);
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        if (part->shadow) {
            part->shadow->SetActive(part == first);
        }
    }
}

void Tree::EnableColliders() {
    SetActive(colliders, true);
}

void Tree::DisableColliders() {
    SetActive(colliders, false);
}

void Tree::MakeWhole() {
    // Set first, because `UpdateVisual` reads it.
    currentHealth = maxHealth;
    EnableColliders();
    UpdateVisual();
    for (const TreePart& part : parts) {
        part.sceneObject->SetLocalScale(1.0f);
    }
}

// Parts fall from the front, so the search runs from the back: with the first two of three gone it
// returns 1. It relies on the flags that `UpdateVisual` sets.
int Tree::LastDestroyedPart() const {
    int index = static_cast<int>(parts.size()) - 1;
    while (index >= 0 && !parts[index].isDestroyed) {
        --index;
    }
    return index;
}

void Tree::Check(Problems& problems) const {
    RequireSet(*this, {"colliders", "regenerationTreesPrefabs"}, problems);
    problems.Require(static_cast<bool>(model), "model", "a tree needs one, to shake");
    // `UpdateVisual` and `MakeWhole` use each part's object unchecked, whereas its shadow may be
    // missing.
    problems.Require(
        std::ranges::none_of(parts, [](const auto& part) { return !part.sceneObject; }), "parts",
        "each needs its object");
}

}  // namespace rebloom
