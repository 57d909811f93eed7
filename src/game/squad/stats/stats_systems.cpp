/*
 * Turns upgrades, skins and perks into the numbers that characters work with. Speed, cleaning
 * speed and damage are worked out once per run and then written to every matching entity, so a
 * value set elsewhere lasts only until the next run. Health differs in that each character
 * refreshes its own maximum.
 */
#include "game/squad/stats/stats_systems.h"

#include "engine/animation/animator.h"
#include "game/core/game.h"
#include "game/core/shop_items.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrade.h"
#include "game/core/upgrades/upgrades.h"
#include "game/perks/boost_perks.h"
#include "game/perks/game_perks.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/health_components.h"
#include "game/squad/rescue/rescue_components.h"
#include "game/squad/walker/advanced_walker_controller.h"

namespace rebloom::systems {
namespace {

constexpr AnimationId walkRunBlendTreeSpeed = "WalkRunBlendTreeSpeed";

// The member pointer picks which power is asked about, so one test serves both speed and damage.
// With no skin selected the answer is false.
bool SkinGives(const Game& game, bool assets::ShopSkin::*power) {
    const assets::ShopSkin* skin = game.skins->selectedSkin;
    return skin && skin->*power;
}

// The top level replaces the current one and is not added to it.
const UpgradeLevel& LevelInForce(const Upgrade& upgrade, bool isMaxedOut) {
    return isMaxedOut ? upgrade.MaxLevel() : upgrade.CurrentLevelWithSkinUpgrade();
}

}  // namespace

REGISTER_COMPONENT(systems::CharacterSpeedUpgrade);

void CharacterSpeedUpgrade::Run(World& world, Game& game) {
    // Either source is enough, and having both gives nothing more.
    const bool isTopSpeed =
        game.perks->speedPerk->isApplied || SkinGives(game, &assets::ShopSkin::maxSpeed);
    const float speed = LevelInForce(*game.upgrades->speed, isTopSpeed).FValue();
    const float pace = isTopSpeed ? characterAnimatorWalkRunBlendTreeSpeed : 1.0f;
    // Characters on the map are left out and keep their own speed and pace.
    for (auto [entity, record] :
         world.Filter<components::Character>().Without<components::MapCharacter>()) {
        const Character& character = *record.value;
        const bool isDragging = world.Has<components::CharacterRescueProcess>(entity);
        // `addSpeed` counts in both cases, while the upgrade, perk and skin do not speed up a
        // drag. With an `addSpeed` of 0.5, a `rescuerSpeed` of 1 and an upgrade speed of 4, a
        // rescuer moves at 1.5 and the others at 4.5.
        character.advancedWalkerController->movementSpeed =
            addSpeed + (isDragging ? rescuerSpeed : speed);
        character.mainAnimator->SetFloat(walkRunBlendTreeSpeed, pace);
    }
}

void CharacterCleaningRuinsSpeedUpgrade::Run(World& world, Game& game) {
    const float speed = game.upgrades->RuinsCleaningSpeedLevel().FValue();
    for (auto [entity, cleaner] : world.Filter<components::CharacterCleaningRuinsAbility>()) {
        cleaner.value->cleaningSpeed = speed;
    }
}

void CharacterHealthUpgrade::Run(World& world, Game&) {
    for (auto [entity, health] : world.Filter<components::CharacterHealth>()) {
        health.value->UpdateMaxHealth();
    }
}

void CharacterPowerUpgrade::Run(World& world, Game& game) {
    // Only the skin lifts damage to the top level; the speed perk has no part in it.
    const bool isTopPower = SkinGives(game, &assets::ShopSkin::maxPower);
    const int damage = LevelInForce(*game.upgrades->power, isTopPower).IValue();
    for (auto [entity, woodminer] : world.Filter<components::CharacterWoodminerAbility>()) {
        woodminer.value->damage = damage;
    }
}

}  // namespace rebloom::systems
