/*
 * Starts the game: basic services first, then the managers one by one, then the opening flow. Each
 * manager receives the root and can reach the others through it, but a manager further down the
 * list has not been initialised yet at that point. The launch count kept in the preferences
 * decides which opening is played.
 */
#include "game/core/game.h"

#include "engine/scene/required_fields.h"
#include "engine/store/preferences.h"
#include "game/core/csv_config.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/experience/game_experience.h"
#include "game/core/extensions.h"
#include "game/core/game_config.h"
#include "game/core/game_damage.h"
#include "game/core/game_layers.h"
#include "game/core/game_light.h"
#include "game/core/game_user_id.h"
#include "game/core/levels.h"
#include "game/core/saves/auto_save.h"
#include "game/core/saves/saves.h"
#include "game/core/saves/settings.h"
#include "game/core/skins.h"
#include "game/core/upgrades/upgrades.h"
#include "game/core/wallet/collectable_resources.h"
#include "game/flow/city/cities.h"
#include "game/flow/comic/comic.h"
#include "game/flow/location/locations.h"
#include "game/flow/location/quadrant.h"
#include "game/flow/transitions/game_transitions.h"
#include "game/flow/win/game_player_death.h"
#include "game/flow/win/win.h"
#include "game/perks/game_perks.h"
#include "game/perks/out_of_screen_spawner.h"
#include "game/services/ads/advertising.h"
#include "game/services/analytics/game_metrica.h"
#include "game/services/remote_config/remote_config_manager.h"
#include "game/squad/characters/characters.h"
#include "game/ui/audio/game_audio.h"
#include "game/ui/camera/game_camera.h"
#include "game/ui/effects/effects.h"
#include "game/ui/effects/vibro.h"
#include "game/ui/guidance/off_screen_indicators.h"
#include "game/ui/guidance/tiled_image_line.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/root/user_interface.h"
#include "game/ui/shop/shop.h"
#include "game/worksites/scenery/post_processing.h"
#include "game/worksites/scenery/texture_area.h"
#include "game/worksites/tokens/extracted_resources.h"
#include "game/worksites/trees/trees.h"
#include "providers/mobile_runtime.h"
#include "providers/providers.h"

namespace rebloom {

REGISTER_COMPONENT(Game);

// Defined here because the header only declares `EcsController`, and reading its member needs the
// full type.
World& Game::GetWorld() const {
    return ecs->world;
}

void Game::Check(Problems& problems) const {
    RequireEveryField(*this, problems);
}

void Game::Init() {
    // Set before anything else, so code that goes through `Instance` during the steps below
    // already finds this game.
    Instance = this;
    LogInfo("Game.Init()");
    firstLaunchDateTime.Init(Store());
    GetTime().targetFrameRate = applicationTargetFrameRate;
    userId->Init();
    GetScene().Get<Providers>().mobileRuntime->Initialize();
    InitManagers();
    // Has to stay last, since the opening flow runs through `gameTransitions` and may count on
    // initialised managers.
    StartFirstFlow();
}

// The settings table comes before whatever is tuned by it, the ECS world before whatever creates an
// entity, and the saves before whatever reads them.
void Game::InitManagers() {
    csvConfig->Init(*this);
    ecs->Init(*this);
    advertising->Init(*this);
    gameCamera->Init(*this);
    gameAudio->Init(*this);
    settings->Init(*this);
    localization->Init(*this);
    saves->Init(*this);
    effects->Init(*this);
    gameTransitions->Init(*this);
    levels->Init(*this);
    ui->Init(*this);
    cities->Init(*this);
    locations->Init(*this);
    collectableResources->Init(*this);
    extractedResources->Init(*this);
    trees->Init(*this);
    characters->Init(*this);
    skins->Init(*this);
    offScreenIndicators->Init(*this);
    quadrants->Init(*this);
    win->Init(*this);
    postProcessing->Init(*this);
    upgrades->Init(*this);
    comics->Init(*this);
    metrica->Init(*this);
    vibro->Init(*this);
    perks->Init(*this);
    shop->Init(*this);
    autoSave->Init(*this);
    pathFromPlayerToTutorialArrow->Init();
    // Computes the level thresholds from the settings table, so `csvConfig` must be ready. Until
    // this call `GameExperience::Update` returns at once.
    experience->Init(*this);
    // There is no `Init` to call here; the back reference is all that is set.
    playerDeath->game = this;
    remoteConfigManager->Init(*this);
}

void Game::StartFirstFlow() {
    constexpr std::string_view launchesKey = "launches";
    // A negative stored count is treated as 0 and so as a first launch.
    const int launches = std::max(Store().GetInt(launchesKey), 0);
    if (launches == 0) {
        gameTransitions->InitialComic();
    } else {
        gameTransitions->InitialTransition();
    }
    // The sum is made in 64 bits and capped: at 2147483647 the count stays put. Wrapping round to
    // a negative number would bring the first-launch opening back. It is written after the flow
    // was started, so the branch above sees the count of earlier launches.
    Store().SetInt(launchesKey, Saturate(int64_t{launches} + 1));
    Store().Flush();
}

}  // namespace rebloom
