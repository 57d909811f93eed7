/*
 * Shows what a blast around the player would reach while the perk is active, and sets the blast
 * off when it is used. LateUpdate keeps the ring and the cloud on the player, and using the perk
 * creates a wave entity in the world with the same radius. Chopped trees are counted per level and
 * can bring up the perk for the first time.
 */
#include "game/perks/dynamite_perk.h"

#include "engine/particles/particle_system.h"
#include "game/core/game.h"
#include "game/perks/blast_reach.h"
#include "game/perks/dynamite_perk_cloud.h"
#include "game/perks/game_perks.h"
#include "game/perks/perk_button.h"
#include "game/perks/perks_components.h"
#include "game/squad/characters/characters.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/effects/vibro.h"

namespace rebloom {

REGISTER_COMPONENT(DynamitePerk);

DynamitePerk::DynamitePerk()
    : Perk({.id = GamePerks::DYNAMITE_PERK_PLACEMENT,
            .usesKey = "dynamite_perk_uses",
            .parameters = &Level::dynamitePerkParameters,
            .framesToEffect = 30}) {}

void DynamitePerk::OnLevelStarted() {
    // Both values start over with the level, so the introduction by chopping can happen once in
    // each.
    choppedTreesCounter = 0;
    isTriggeredByChoppingTrees = false;
}

void DynamitePerk::OnTreeChopped() {
    ++choppedTreesCounter;
    // With a threshold of 5 the fifth tree activates the perk. The flag then keeps the sixth from
    // doing it again.
    if (IsAwaitingIntroduction() && choppedTreesCounter >= Parameters().triggerByChoppingTree) {
        isTriggeredByChoppingTrees = true;
        Activate();
    }
}

bool DynamitePerk::IsAwaitingIntroduction() const {
    // A threshold of 0 switches the introduction off.
    return Parameters().triggerByChoppingTree > 0 && !isTriggeredByChoppingTrees;
}

bool DynamitePerk::CanBeOffered() const {
    return Perk::CanBeOffered() && !perkButton->Object().IsActive();
}

void DynamitePerk::ShowPreview(bool show) {
    // Depends on isActive as well, so a view that asks for the preview without an active perk
    // hides it.
    radiusVisualization->Object().SetActive(show && isActive);
    cloud->Object().SetActive(show && isActive);
}

void DynamitePerk::LateUpdate() {
    if (!isActive) {
        return;
    }
    const Vec3 player = GetGame().characters->PlayerPosition();
    radiusVisualization->SetPosition(player);
    // The ring is modelled with radius 1, so the blast radius serves directly as its scale.
    radiusVisualization->SetLocalScale(radius);
    cloud->Follow(player);
    cloud->UpdateValues(GetGame().GetWorld(), {player, radius});
}

void DynamitePerk::BeginEffect() {
    // Also hides the ring and cloud, through OnDeactivated, before the wave starts.
    Deactivate();
    CreateExplosionWave();
}

void DynamitePerk::CreateExplosionWave() {
    const Game& game = GetGame();
    const Vec3 player = game.characters->PlayerPosition();
    game.GetWorld().Create(components::DynamitePerkExplosionWave{
        .position = player, .range = radius, .speed = explosionWaveSpeed});
    // Moving the parent leaves the effect's own local offset intact.
    effect->Object().Parent()->SetPosition(player);
    effect->Play();
    game.vibro->DynamitePerk();
    game.gameAudio->dynamite->Play();
}

}  // namespace rebloom
