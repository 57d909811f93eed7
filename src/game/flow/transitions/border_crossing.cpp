/*
 * Opens the wall to the next region in one awaited sequence: the camera is aimed ahead, the wall
 * brightens, its colliders go, the navmesh is rebuilt, and then planes, label and fog give way.
 * Only after that is the player given a target on the far side, so the path is sought on a navmesh
 * built without the colliders. Frame waits keep the stages apart.
 */
#include "game/flow/transitions/border_crossing.h"

#include "engine/canvas/canvas_element.h"
#include "game/core/extensions.h"
#include "game/core/game.h"
#include "game/flow/location/location.h"
#include "game/flow/segments/location_borders.h"
#include "game/flow/transitions/level_steps.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_pathfinding_ability.h"
#include "game/squad/characters/characters.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"

namespace rebloom {
namespace {

constexpr float lightUpDuration = 0.125f;
constexpr float openingDuration = 1.5f;
constexpr float walkDuration = 2.0f;

Routine lightUp(LocationBorders& borders) {
    // Starting values are read once, before the first step: each frame then blends from a fixed
    // start, not from what the last frame has set.
    const LocationFog& fog = *borders.fog;
    const Vec3 fogPosition = fog.Position();
    const Color color = borders.PlanesColor();
    const float labelAlpha = borders.levelNumberCG->alpha;
    co_await Over(lightUpDuration, [&](float t) {
        fog.Object().SetPosition(Lerp(fogPosition, fog.position0->Position(), t));
        borders.SetPlanesColor(Lerp(color, borders.bordersColor, t));
        borders.levelNumberCG->alpha = Lerp(labelAlpha, 1.0f, t);
    });
}

Routine rollBack(LocationBorders& borders) {
    const LocationFog& fog = *borders.fog;
    const Color color = borders.bordersColor;
    co_await Over(openingDuration, [&](float t) {
        fog.Object().SetPosition(Lerp(fog.position0->Position(), fog.position2->Position(), t));
        // The planes fade with the square of t, the label evenly: halfway, the planes still have
        // 0.75 of their alpha and the label 0.5.
        borders.SetPlanesColor(color.WithAlpha(color.a * (1.0f - t * t)));
        borders.levelNumberCG->alpha = 1.0f - t;
    });
    borders.SetPlanesColor(colors::clear);
}

}  // namespace

Routine crossBorder(Game& game, LocationBorders& borders) {
    game.gameCamera->cameraController->target = borders.nextRegionCameraPosition;
    borders.SetEnabled(false);
    co_await lightUp(borders);
    co_await Frames(2);
    SetActive(borders.colliders, false);
    co_await Frames(2);
    LoadedLocation(game).RebuildNavmesh();
    co_await Frames(2);
    co_await rollBack(borders);
    co_await Frames(2);

    Character& player = *game.characters->loadedPlayer;
    player.AddPathfindingAbility();
    player.pathfindingAbility->SetTarget(borders.nextRegionPlayerPosition->Position());
    // A fixed wait, not a check for arrival: the routine ends after two seconds wherever the
    // player is.
    co_await Seconds(walkDuration);
}

}  // namespace rebloom
