/*
 * Steers a squad by writing state that other code acts on: the interrupt flag of work abilities,
 * the pathfinding target of followers and the requested layer of characters. Nothing is moved here
 * directly. Interruption starts at the player and reaches the members through the leader's slots,
 * whereas following starts at each follower and looks up its leader.
 */
#include "game/squad/leader/following_systems.h"

#include "game/core/game.h"
#include "game/core/game_layers.h"
#include "game/squad/approach/approach_components.h"
#include "game/squad/characters/character_builder_ability.h"
#include "game/squad/characters/character_cleaning_ruins_ability.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/character_woodminer_ability.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_follower_ability.h"
#include "game/squad/leader/character_layer_control.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/leader_components.h"
#include "game/squad/rescue/character_rescue_ability.h"
#include "game/squad/walker/joystick.h"
#include "game/ui/root/user_interface.h"
#include "game/worksites/ruins/ruins_components.h"

namespace rebloom::systems {
namespace {

// Joystick length above which work breaks off: a push of 0.5 leaves it running, one of 0.7 stops
// it. Movement keys bypass this threshold.
constexpr float interruptingDeflection = 0.6f;

// Writes the flag in both directions, so the first run after the joystick is let go also clears
// it. A character may lack some of the abilities, hence the null test.
void SetInterrupted(const Character& character, bool interrupted) {
    const std::array<WorkAbility*, 4> abilities{
        character.cleaningRuinsAbility.Get(), character.woodminerAbility.Get(),
        character.builderAbility.Get(), character.rescueAbility.Get()};
    for (WorkAbility* ability : abilities) {
        if (ability) {
            ability->interruptAbility = interrupted;
        }
    }
}

// Needs a follower whose leader is set, which the caller checks. Formation followers get their own
// point, while the others head for the leader itself.
Vec3 PlaceToFollowTo(const CharacterFollowerAbility& follower) {
    const CharacterLeaderAbility& leader = *follower.leader;
    if (follower.alwaysUseFormationPoint) {
        return leader.Position() + leader.FormationOffset(follower.formationPointIndex);
    }
    const bool staysPut = follower.InLeaderRadius() || follower.IsLeaderInDamageArea();
    // Giving a follower its own position as the target is what makes it stop.
    return staysPut ? follower.Position() : leader.Position();
}

}  // namespace

void InterruptAbilities::Run(World& world, Game& game) {
    const Joystick& joystick = *game.ui->joystick;
    const bool interrupted =
        Length(joystick.joystickValue) > interruptingDeflection || joystick.isWasdKeyDown();
    for (auto [entity, player] : world.Filter<components::Character>().With<components::Player>()) {
        SetInterrupted(*player.value, interrupted);
        const auto& leader = player.value->leaderAbility;
        // A player without a leader ability ends the loop before its first pass. Free slots give
        // null and are skipped.
        for (int slot = 0; leader && slot < leader->SlotCount(); ++slot) {
            if (const Character* member = leader->MemberAt(slot)) {
                SetInterrupted(*member, interrupted);
            }
        }
    }
}

void CharacterFollowsTheLeader::Run(World& world, Game&) {
    for (auto [entity, follower, pathfinding] :
         world
             .Filter<components::CharacterFollowerAbility,
                     components::CharacterPathfindingAbility>()
             .Without<components::CharacterCleaningRuinsAnimation>()) {
        if (follower.value->leader) {
            // Written anew in each run, since the leader moves. A follower with the ruins-cleaning
            // animation is filtered out above and keeps the target it had.
            pathfinding.value->SetTarget(PlaceToFollowTo(*follower.value), TargetKind::leader);
        }
    }
}

void CharacterLayerControlSystem::Run(World& world, Game& game) {
    const auto& player = game.characters->loadedPlayer;
    // Without a loaded player this is false, and everybody gets the default layer.
    const bool isAtBuilding =
        player && IsApproaching(world, player->entityId, CameUpCaseTargetType::building);
    for (auto [entity, record] : world.Filter<components::CharacterLayerControl>()) {
        CharacterLayerControl& control = *record.value;
        const bool isTransparent = isAtBuilding && control.character->Leader();
        control.Request(isTransparent ? game.layers->transparentCharacterLayer
                                      : control.defaultLayer);
    }
}

}  // namespace rebloom::systems
