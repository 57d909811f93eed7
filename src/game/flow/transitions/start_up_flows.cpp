/*
 * Brings the game from launch into a level by one of two routes. The first launch plays the comic
 * and builds the first level behind the comic's black image; a later one works behind the loading
 * screen and loads the saved city only to choose a level from it. Both load the location, then the
 * player, then line up the followers, and call StartLevel and StartAfresh once the view is clear.
 * The reports between steps are awaited, and since each waits frames on either side, they also
 * spread the work out.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "game/core/experience/game_experience.h"
#include "game/core/game.h"
#include "game/core/levels.h"
#include "game/core/saves/saves.h"
#include "game/flow/city/cities.h"
#include "game/flow/city/city.h"
#include "game/flow/comic/comic.h"
#include "game/flow/location/location.h"
#include "game/flow/location/locations.h"
#include "game/flow/transitions/city_steps.h"
#include "game/flow/transitions/curtain.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/transitions/level_steps.h"
#include "game/services/analytics/game_metrica.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/audio/smooth_audio_source.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/menus/comics_view.h"
#include "game/ui/menus/loading_screen.h"
#include "game/ui/root/button.h"
#include "game/ui/root/rect_transform_mover.h"
#include "game/ui/root/user_interface.h"

namespace rebloom {
namespace {

// The volume is set after Play, with fading disabled, so the theme stands at full from the start.
void RestartTheme(SmoothAudioSource& theme) {
    theme.disableFading = true;
    theme.Play();
    theme.audioSource->volume = 1.0f;
}

}  // namespace

Routine GameTransitions::initialComic() {
    co_await Frames(5);
    co_await reportFirstLaunch("01_A_start_initial_transition");
    game->metrica->intro_start();
    co_await Frames(5);
    game->metrica->SendEventsBuffer();

    // Lives in this routine for as long as showComic is awaited, so the reference passed to it
    // stays valid. It decides the intro result reported below.
    bool wasSkipped = false;
    co_await showComic(wasSkipped);
    co_await enterFirstLevel();

    co_await reportFirstLaunch("14_A_before_fading_in_to_the_game");
    Image& fade = *game->ui->comicsView->fadeInOutImage;
    // The image has been black since the end of showComic, and the level was built behind it.
    co_await fadeToClear(fade, 1.0f);
    fade.Object().SetActive(false);

    co_await reportFirstLaunch("15_A_before_comic_music_smooth_stop");
    game->gameAudio->QuietenTheme();
    StartLevel(*game, wasSkipped ? "skip" : "view");
    StartAfresh(*game);
    // Runs beside this routine, so the switch does not wait out the second of silence before the
    // voice.
    PlayStartVoice();
    co_await reportFirstLaunch("16_A_finishing_transition");
}

Routine GameTransitions::showComic(bool& wasSkipped) {
    Comics& comics = *game->comics;
    const ComicsView& view = *game->ui->comicsView;
    Image& fade = *view.fadeInOutImage;

    comics.ResetSkip();
    co_await Frames(1);
    // With a duration of zero this is a cut: the comic's own image has to be black before the
    // launch's image is switched off, or the bare screen would show between them.
    co_await fadeToBlack(fade, 0.0f);
    game->ui->loadingScreen->fadeInOutImage->Object().SetActive(false);  // the launch's own black
    co_await reportFirstLaunch("02_A_before_comic_instantiate");
    co_await Frames(1);
    Comic& comic = GetScene().Instantiate(comics.initialComicPrefab, view.comicContainer.Get());
    comic.Init(comics);
    comic.Sample(0.0f);
    co_await Frames(1);

    co_await reportFirstLaunch("03_A_before_comic_music_play");
    game->gameAudio->initialComicMusic->Play(game->gameAudio->initialComicMusicStartsFrom);
    co_await fadeToClear(fade, comic.fadeInDuration);
    co_await Frames(1);
    comic.skipButton->mover->Show();

    co_await reportFirstLaunch("04_A_before_comic_play");
    // Ends by itself or through a skip; comics.skip, which ResetSkip prepared above, tells the two
    // apart.
    co_await comic.play();
    const char* outcome = comics.skip ? "05_A_comic_was_skipped" : "05_A_comic_was_not_skipped";
    co_await reportFirstLaunch(outcome);
    co_await Frames(1);
    co_await comic.linger();
    comic.skipButton->mover->Hide();
    co_await fadeToBlack(fade, comic.fadeOutDuration);
    co_await Frames(1);

    co_await reportFirstLaunch("06_A_before_destroying_comic");
    // Read only after the linger, so a skip flag raised during it still counts in the intro
    // result.
    wasSkipped = comics.skip;
    comic.DeInit();
    comic.Object().Destroy();
}

Routine GameTransitions::enterFirstLevel() {
    CameraController& rig = *game->gameCamera->cameraController;

    co_await reportFirstLaunch("07_A_before_determining_current_city_and_region_and_level");
    // No city is loaded on this route and no region is selected, so the level is taken from the
    // cities directly.
    game->levels->current = game->cities->FirstLevel();
    ResetColors(*game);
    co_await reportFirstLaunch("08_A_before_caching_data_from_cities");
    game->experience->CacheData();
    co_await reportFirstLaunch("09_A_before_loading_location");
    game->locations->LoadLocation();
    co_await reportFirstLaunch("10_A_after_loading_location");
    co_await Frames(2);

    // Brought up to date before SpawnPosition, which picks its marker by the experience level.
    game->experience->UpdateCurrentPointsAndLevel();
    const float progress = ShowLevelProgress(*game);
    LoadWalletAndUpgrades(*game);
    FrameLevel(*game);
    co_await Frames(2);
    const Vec3 spawnPosition = SpawnPosition(*game);
    co_await Frames(2);

    co_await reportFirstLaunch("11_A_before_loading_player");
    // Smooth following is off from before the camera gets its new target until the level is set
    // up, so that the camera does not have to glide over to the player.
    rig.smoothFollow = false;
    LoadPlayer(*game);
    co_await reportFirstLaunch("12_A_after_loading_player");
    LoadedLocation(*game).RebuildNavmesh();
    co_await Frames(2);
    // The position was taken before the player was loaded, and the navmesh is rebuilt before the
    // freed residents are put down on it.
    GatherFreedResidents(*game, spawnPosition);
    PlayRuinsEffects(*game);
    co_await Frames(2);
    game->offScreenIndicators->CreateIndicators();
    rig.smoothFollow = true;
    co_await Frames(1);
    RestoreScenery(*game, progress);
    co_await Frames(1);
    // Comes after the release of the residents, so that followers take their places while the view
    // is still black.
    LineUpFollowers(*game);

    co_await reportFirstLaunch("13_A_before_hiding_reached_location_segments");
    LoadedLocation(*game).HideReachedLocationSegments();
    co_await Frames(1);
}

Routine GameTransitions::initialTransitionV2() {
    co_await reportLaterLaunch("01_B_before_showing_loading_screen");
    co_await Frames(3);
    co_await openOnLoadingScreen(*game);
    // Half the bar takes about half a second; the other half is filled once the level has been
    // chosen.
    co_await fillLoadingBar(*game, 0.0f, 0.5f);
    ResetColorsAndLights(*game);

    co_await chooseSavedLevel();
    co_await Frames(2);
    co_await fillLoadingBar(*game, 0.5f, 1.0f);
    co_await enterSavedLevel();

    co_await reportLaterLaunch("11_B_before_fading_in_to_the_game");
    co_await liftCurtain(*game);
    StartLevel(*game);
    StartAfresh(*game);
    RestartTheme(*game->gameAudio->initialComicMusic);
    // Not awaited: the switch can finish without waiting for the 2.1 seconds before the theme is
    // quietened.
    StartRoutine(silenceMainTheme());
    co_await reportLaterLaunch("12_B_finishing_transition");
}

Routine GameTransitions::chooseSavedLevel() {
    co_await reportLaterLaunch("02_B_before_loading_city");
    game->cities->LoadCity();
    co_await reportLaterLaunch("03_B_before_loading_city_progress_data");
    DressCity(*game);
    co_await Frames(3);

    co_await reportLaterLaunch("04_B_before_checking_for_current_city_full_completion");
    // Either branch leaves a dressed city with a region selected, so the choice of a level below
    // works for both.
    if (LoadedCity(*game).IsAllRegionsCompleted()) {
        co_await reportLaterLaunch("05_B_current_city_is_completed_so_loading_next_one");
        co_await replaceCompletedCity(*game);
    } else {
        co_await reportLaterLaunch("05_B_current_city_is_not_completed_so_proceeding_as_planned");
    }
    ChooseSelectedLevel(*game);

    co_await reportLaterLaunch("06_B_before_unloading_city");
    // The city was needed only for the choice, which levels->current now carries. No walker was
    // made, so UnloadMap is not called for.
    game->cities->UnloadCity();
}

Routine GameTransitions::enterSavedLevel() {
    co_await reportLaterLaunch("07_B_before_caching_data_from_cities");
    game->experience->CacheData();
    co_await reportLaterLaunch("08_B_before_loading_location");
    game->locations->LoadLocation();
    co_await Frames(2);

    game->experience->UpdateCurrentPointsAndLevel();
    const float progress = ShowLevelProgress(*game);
    game->saves->LoadLevelResources(*game->levels->current);
    co_await Frames(2);
    const Vec3 spawnPosition = SpawnPosition(*game);
    co_await Frames(2);
    // Must come before spawnWorkers, which takes its count from the workers upgrade.
    game->saves->LoadUpgrades();
    FrameLevel(*game);

    co_await reportLaterLaunch("09_B_before_loading_player");
    LoadPlayer(*game);
    LoadedLocation(*game).RebuildNavmesh();
    co_await Frames(2);
    GatherFreedResidents(*game, spawnPosition);
    PlayRuinsEffects(*game);
    co_await Frames(2);

    co_await reportLaterLaunch("09_B_before_creating_workers_from_upgrade");
    // The player has to be loaded by now, since workers appear at the player's place and join that
    // squad. With the upgrade at index 2, two of them do.
    co_await spawnWorkers(*game, Workers::joinSquad);
    game->offScreenIndicators->CreateIndicators();
    co_await Frames(2);
    co_await hideLoadingScreen(*game);
    // hideLoadingScreen has left the view black, so the scenery jumps to its progress unseen.
    RestoreScenery(*game, progress);
    co_await Frames(2);
    // Frames have passed since the workers joined, so the followers are put into formation again
    // before the curtain lifts.
    LineUpFollowers(*game);

    co_await reportLaterLaunch("10_B_before_hiding_reached_location_segments");
    LoadedLocation(*game).HideReachedLocationSegments();
    co_await Frames(2);
}

}  // namespace rebloom
