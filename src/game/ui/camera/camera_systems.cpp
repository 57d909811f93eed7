/*
 * Two systems feed the camera through shared values. The first writes the distance cell of the
 * game camera from the squad's size and the player's steering. The second publishes a building and
 * an influence between 0 and 1, which the camera controller reads to lean and back off.
 */
#include "game/ui/camera/camera_systems.h"

#include "game/core/game.h"
#include "game/squad/characters/characters.h"
#include "game/squad/leader/character_leader_ability.h"
#include "game/squad/leader/steering.h"
#include "game/ui/camera/game_camera.h"
#include "game/worksites/construction/building.h"
#include "game/worksites/construction/construction_components.h"

namespace rebloom::systems {
namespace {

// The first match wins when several buildings are being paid, and null means none is.
Building* FindBuildingBeingPaid(World& world) {
    for (auto [entity, building] :
         world.Filter<components::Building>().With<components::BuildingConstructing>()) {
        if (building.value->isConstructingRightNow) {
            return building.value.Get();
        }
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(systems::CameraDistanceBySquadSize);
REGISTER_COMPONENT(systems::CameraLookAtConstructingBuilding);

void CameraDistanceBySquadSize::Run(World&, Game& game) {
    const Character* player = game.characters->loadedPlayer.Get();
    if (!player || !player->leaderAbility) {
        return;
    }
    const float squadSize =
        Fraction(player->leaderAbility->joinedCharactersCount, maxJoinedCharacters);
    const float atRest = Lerp(minDistance, maxDistance, distanceBySquadSizeCurve(squadSize));

    float& timer = addDistanceWhenMovingTimer;
    // At 0.02 per run the timer takes 50 runs from rest to full.
    timer = MoveTowards(timer, IsPlayerSteering(game) ? 1.0f : 0.0f, addDistanceWhenMovingSpeed);
    const float extra = addDistanceWhenMoving * Clamp01(addDistanceWhenMovingCurve(timer));

    // With linear curves and the default values, 15 of 30 characters give 45, or 50 while
    // steering. With 24 the sum would be 53, and the cap holds it at 50.
    game.gameCamera->distanceBySquadSize.value = std::min(atRest + extra, maxDistance);
}

void CameraLookAtConstructingBuilding::Run(World& world, Game&) {
    const Building* building = FindBuildingBeingPaid(world);
    if (building) {
        // Kept after the payment ends, so that the lean fades out from the same place.
        lastConstructingBuildingTr = &building->Object();
    }
    cameraPositionInfluence = MoveTowards(cameraPositionInfluence, building ? 1.0f : 0.0f,
                                          speed * GetTime().unscaledDelta);
}

}  // namespace rebloom::systems
