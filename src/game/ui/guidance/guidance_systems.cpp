/*
 * Drives the guidance from the components in the world. Arrows whose wait is over are shown,
 * bobbed and tested against the squad; the dotted line then looks for a shown arrow to lead to,
 * and the indicators are placed from a single view of the camera. The systems share no fields:
 * what links them is the arrow's active state, along with the `disableAlways` flag that `SetShown`
 * flips on its indicator.
 */
#include "game/ui/guidance/guidance_systems.h"

#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/flow/win/win.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/character_components.h"
#include "game/squad/characters/characters.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/guidance/guidance_components.h"
#include "game/ui/guidance/off_screen_indicator.h"
#include "game/ui/guidance/tiled_image_line.h"
#include "game/ui/guidance/tutorial_arrow.h"
#include "game/ui/guidance/tutorial_arrow_group.h"

namespace rebloom {

REGISTER_COMPONENT(systems::PathFromPlayerToTutorialArrow);
REGISTER_COMPONENT(systems::OffScreenIndicators);

namespace {

bool IsOpen(const TutorialArrowGroup& group, const Game& game) {
    const ExperienceLevel* required = group.requiredExperienceLevel;
    return game.win->allow && (!required || game.experience->HasReached(required));
}

// The wait counts only while the arrow's group is open, so a group that closes freezes the timer
// and does not reset it.
void ShowDueArrows(World& world, const Game& game) {
    for (auto [entity, arrow, delay] :
         world.Filter<components::TutorialArrow, components::TutorialArrowSpawnDelay>()) {
        if (IsOpen(*arrow.value->group, game)) {
            delay.timer += game.GetTime().delta;
        }
        // The comparison is strict: with a delay of 2 and steps of 0.5, the timer stands at 2.0
        // after four runs and the arrow appears on the fifth.
        if (delay.timer > delay.customDelay.value_or(arrow.value->spawnDelay)) {
            arrow.value->SetShown(true);
            // If the delay stayed, its timer would remain past the limit and the arrow would be
            // shown again on each run, even after it was reached.
            world.Remove<components::TutorialArrowSpawnDelay>(entity);
        }
    }
}

bool IsSquadAt(const TutorialArrow& arrow, World& world) {
    for (auto [entity, character] : world.Filter<components::Character>()) {
        const Character& member = *character.value;
        if ((member.player || member.Leader()) &&
            FlatDistance(member.Position(), arrow.modelTr->Position()) < arrow.triggerRadius) {
            return true;
        }
    }
    return false;
}

const TutorialArrow* FindShownArrow(World& world) {
    for (auto [entity, arrow] : world.Filter<components::TutorialArrow>()) {
        if (arrow.value->IsShown()) {
            return arrow.value.Get();
        }
    }
    return nullptr;
}

}  // namespace

void systems::TutorialArrow::Run(World& world, Game& game) {
    // Runs first, so an arrow that appears where the squad already stands is reached in the same
    // run.
    ShowDueArrows(world, game);
    for (auto [entity, component] : world.Filter<components::TutorialArrow>()) {
        rebloom::TutorialArrow& arrow = *component.value;
        arrow.Bob(game.GetTime().delta);
        if (arrow.IsShown() && !arrow.isTriggered && IsSquadAt(arrow, world)) {
            arrow.Reach();
        }
    }
}

void systems::PathFromPlayerToTutorialArrow::Run(World& world, Game& game) {
    TiledImageLine& line = *game.pathFromPlayerToTutorialArrow;
    const rebloom::TutorialArrow* arrow = FindShownArrow(world);
    line.disable = !arrow || !game.characters->loadedPlayer;
    if (!line.disable) {
        line.startPointPosition = game.characters->PlayerPosition() + offset;
        line.endPointPosition = arrow->modelTr->Position();
        // Taking the start's height keeps the line level, whatever the arrow's height or bobbing.
        line.endPointPosition.y = line.startPointPosition.y;
    }
}

void systems::OffScreenIndicators::Run(World& world, Game& game) {
    const Sight camera = game.gameCamera->mainCamera->GetSight();
    // On a screen of 1920 by 1080 with a share of 0.95, this gives 912 by 513 pixels from the
    // centre.
    const Vec2 screenBounds = camera.ScreenSize() / 2.0f * screenBoundOffset;
    for (auto [entity, indicator] : world.Filter<components::OffScreenIndicator>()) {
        indicator.value->SetPosition(indicator.value->customTarget.Get(), camera, screenBounds);
    }
}

void systems::OffScreenIndicators::Check(Problems& problems) const {
    problems.Require(screenBoundOffset > 0.0f, "screenBoundOffset", "must be above 0");
}

}  // namespace rebloom
