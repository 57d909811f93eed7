/*
 * Ties sounds to the state of the game. Once Init has stored the game, Update runs three
 * followers: building drives the saws and mutes the resource tick, the player's speed sets the
 * loudness of footsteps, and level progress makes the theme swell. ArmThemeSwells sets the two
 * flags that FollowProgress uses up, so no swell starts before it is called.
 */
#include "game/ui/audio/game_audio.h"

#include "engine/animation/animator.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/game.h"
#include "game/squad/characters/character.h"
#include "game/squad/characters/characters.h"
#include "game/squad/walker/advanced_walker_controller.h"
#include "game/ui/audio/looped_audio_source.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

constexpr float halfway = 0.5f;
constexpr float nearlyDone = 0.9f;

constexpr float quietVolume = 0.3f;
constexpr float halfwayVolume = 0.7f;
constexpr float fullVolume = 1.0f;
constexpr float rampTime = 2.0f;
constexpr float halfwayHoldTime = 4.0f;

}  // namespace

void GameAudio::Init(Game& owner) {
    LogInfo("GameAudio.Init()");
    game = owner;
    for (AudioSourcePool* pool : Object().FindAll<AudioSourcePool>()) {
        pool->Init();
    }
}

void GameAudio::ArmThemeSwells(float levelProgress) {
    // A level resumed at 0.6 arms just the later swell, so the theme doesn't swell for a mark
    // already passed.
    allow_MainTheme_50_procent_level_completion_effect = levelProgress < halfway;
    allow_MainTheme_90_procent_level_completion_effect = levelProgress < nearlyDone;
}

void GameAudio::QuietenTheme() {
    initialComicMusic->AnimateVolume(quietVolume, rampTime);
}

void GameAudio::Update() {
    if (game) {
        FollowBuilding();
        FollowPlayerPace();
        FollowProgress();
    }
}

void GameAudio::FollowBuilding() {
    const bool isBuilding = game->ecs->IsSomebodyBuildingRightNow();
    buildingSaw->SetLoopEnabled(isBuilding || debugBuildingSounds);
    buildingSaw2->SetLoopEnabled(isBuilding || debugBuildingSounds);
    resourceTick->volumeModifier0 = isBuilding ? 0.0f : 1.0f;
}

void GameAudio::FollowPlayerPace() {
    static const AnimationId horizontalSpeed = "HorizontalSpeed";
    const Character* player = game->characters->loadedPlayer.Get();
    if (player && player->mainAnimator && player->advancedWalkerController) {
        const float topSpeed = player->advancedWalkerController->movementSpeed;
        // At half the top speed the steps play at half volume. The test avoids a division by zero
        // for a walker that cannot move.
        characterStep->volumeModifier0 =
            topSpeed > 0.0f ? player->mainAnimator->GetFloat(horizontalSpeed) / topSpeed : 0.0f;
    }
}

void GameAudio::FollowProgress() {
    const float progress = game->ui->gameView->levelProgress;
    // The flag is cleared only once the mark is reached, because the exchange is skipped while
    // progress is lower. That makes the swell start once per arming.
    if (progress >= halfway &&
        std::exchange(allow_MainTheme_50_procent_level_completion_effect, false)) {
        halfwaySwell = StartRoutine(swellAtHalfway());
    }
    if (progress >= nearlyDone &&
        std::exchange(allow_MainTheme_90_procent_level_completion_effect, false)) {
        halfwaySwell.Stop();  // its ending would turn the finale down again
        initialComicMusic->AnimateVolume(fullVolume, rampTime);
    }
}

Routine GameAudio::swellAtHalfway() {
    initialComicMusic->AnimateVolume(halfwayVolume, rampTime);
    // The wait includes the ramp: of its 6 seconds, 2 go to rising and 4 to holding the volume.
    co_await Seconds(rampTime + halfwayHoldTime);
    QuietenTheme();
}

REGISTER_COMPONENT(GameAudio);

}  // namespace rebloom
