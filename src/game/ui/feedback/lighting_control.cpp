/*
 * Moves the sun's colour, run by run, towards a target blended from the default and the colours of
 * the texture areas under the player. Run first resets and refills the weights, then TargetColor
 * layers them, and the death tint goes on last. The weight list outlives each run because its
 * order decides which colour lies on top.
 */
#include "game/ui/feedback/lighting_control.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/core/game.h"
#include "game/core/game_light.h"
#include "game/flow/win/game_player_death.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/worksites/scenery/texture_area.h"

namespace rebloom::systems {
namespace {

Color MoveChannelsTowards(Color from, Color to, float step) {
    return {MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step),
            MoveTowards(from.b, to.b, step), MoveTowards(from.a, to.a, step)};
}

}  // namespace

REGISTER_COMPONENT(systems::LightingControl);

// Entering the listed areas at weight 0 fixes their layering before the player touches one;
// parameters first met later go on top.
void LightingControl::Init(World&, Game& game) {
    currentColor = defaultColor;
    for (const TextureAreaLightingParameters* lightingParameters : game.textureAreas->order) {
        AddWeight(lightingParameters, 0.0f);
    }
}

void LightingControl::Run(World&, Game& game) {
    WeighAreasUnderPlayer(game);
    const GamePlayerDeath& death = *game.playerDeath;
    currentColor = MoveChannelsTowards(currentColor, TargetColor(), colorSpeed * GetTime().delta);
    // The tint stays in currentColor, so once the influence is back at 0 the sun returns at
    // colorSpeed instead of jumping.
    currentColor = Lerp(currentColor, death.sunColor, death.lightingInfluence);
    game.gameLight->sun->color = currentColor;
}

void LightingControl::WeighAreasUnderPlayer(const Game& game) {
    for (TextureAreaWeight& entry : weights) {
        entry.weight = 0.0f;
    }
    const Character* player = game.characters->loadedPlayer.Get();
    if (!player) {
        return;
    }
    for (const auto [area, contact] : probe.AreasUnder(game, player->mainTransform->Position())) {
        const auto* mesh = dynamic_cast<const MeshCollider*>(contact->collider);
        // Mesh ground weighs as much as the red of its colour at the contact; other colliders
        // count in full.
        AddWeight(area->lightingParameters, mesh ? mesh->ColorAt(*contact).r : 1.0f);
    }
}

void LightingControl::AddWeight(const TextureAreaLightingParameters* lightingParameters,
                                float weight) {
    const auto entry =
        std::ranges::find(weights, lightingParameters, &TextureAreaWeight::lightingParameters);
    if (entry != weights.end()) {
        // Areas that share parameters add up, but 0.7 and 0.6 stop at 1.
        entry->weight = Clamp01(entry->weight + weight);
    } else if (lightingParameters) {
        weights.push_back({lightingParameters, weight});
    }
}

Color LightingControl::TargetColor() const {
    Color color = defaultColor;
    for (const auto& [lightingParameters, weight] : weights) {
        // From a default channel of 0, a colour of 1 and then one of 0, both at weight 0.5, give
        // 0.5 and then 0.25.
        color = Lerp(color, lightingParameters->color, weight);
    }
    return color;
}

}  // namespace rebloom::systems
