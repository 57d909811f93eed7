/*
 * Gives a resident group its entity and keeps its ground ring sized and faded. Every frame the
 * ring takes the group's radius, and its alpha moves towards a value set by the player's distance
 * and by whether anybody is on offer. `Init` has to come first, because the game is reached
 * through the location it stores.
 */
#include "game/squad/residents/resident_group.h"

#include "engine/canvas/image.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/residents/resident_components.h"
#include "game/ui/feedback/outline_systems.h"

namespace rebloom {

REGISTER_COMPONENT(ResidentGroup);

void ResidentGroup::Init(Location& level) {
    location = level;
    entityId = GetGame().GetWorld().Create(components::ResidentGroup{this});
}

void ResidentGroup::RemoveEntity() {
    GetGame().GetWorld().Delete(entityId);
}

Game& ResidentGroup::GetGame() const {
    return *location->game;
}

void ResidentGroup::Update() {
    if (location) {
        SetGlobalScale(*radiusVisualizationTr, Vec3(radius));
        radiusVisualizationImg->color.a = NextRingAlpha(radiusVisualizationImg->color.a);
    }
}

/// The ring comes and goes like the outline of any other work.
float ResidentGroup::NextRingAlpha(float alpha) const {
    const auto& player = GetGame().characters->loadedPlayer;
    if (!player) {
        return 0.0f;
    }
    const auto& outline = GetGame().ecs->Get<systems::Outline>();
    // Measured from the rim, so it is negative inside. With limits of 1 and 5, a player 3 outside
    // the rim gives a nearness of 0.5.
    const float gap = FlatDistance(player->Position(), Position()) - radius;
    const float nearness = 1.0f - InverseLerp(outline.minDistance, outline.maxDistance, gap);
    return MoveTowards(alpha, IsOnOffer() ? nearness : 0.0f, outline.fadeSpeed * GetTime().delta);
}

}  // namespace rebloom
