/*
 * Declares the root component that ties the game together: it holds a reference to each manager
 * and passes itself to them at startup. `Start` leads to `Init`, which prepares the basics,
 * initialises the managers in a fixed order and starts the first flow. Having a reference here
 * doesn't mean that a manager is ready, as that depends on its place in `InitManagers`.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/game_first_launch_date_time.h"

namespace rebloom {

// Forward declarations are enough for the references below and keep this widely included header
// light. A source file that uses a manager's members must include that manager's own header.
class Advertising;
class AutoSave;
class CSVConfig;
class Characters;
class Cities;
class CollectableResources;
class Comics;
class EcsController;
class Effects;
class ExtractedResources;
class GameAudio;
class GameCamera;
class GameConfig;
class GameDamage;
class GameExperience;
class GameLayers;
class GameLight;
class GameMetrica;
class GamePerks;
class GamePlayerDeath;
class GameTransitions;
class GameUserId;
class Levels;
class LocalizationManager;
class Locations;
class OffScreenIndicators;
class OutOfScreenSpawner;
class PostProcessing;
class Preferences;
class Quadrants;
class RemoteConfigManager;
class Saves;
class Settings;
class Shop;
class Skins;
class TextureAreas;
class TiledImageLine;
class Trees;
class Upgrades;
class UserInterface;
class Vibro;
class Win;
class World;

/// The root that the whole game starts from, and through which the managers reach each other.
class Game : public Component {
public:
    /// The game that started last.
    static inline Ref<Game> Instance;

    // A plain pointer to an asset, unlike the component references that follow it.
    GameConfig* gameConfig = nullptr;
    Ref<GameUserId> userId;
    Ref<EcsController> ecs;
    Ref<GameCamera> gameCamera;
    Ref<GameAudio> gameAudio;
    Ref<Settings> settings;
    Ref<LocalizationManager> localization;
    Ref<UserInterface> ui;
    Ref<Saves> saves;
    Ref<Effects> effects;
    Ref<GameTransitions> gameTransitions;
    Ref<Cities> cities;
    Ref<Locations> locations;
    Ref<Levels> levels;
    Ref<CollectableResources> collectableResources;
    Ref<ExtractedResources> extractedResources;
    Ref<Trees> trees;
    Ref<Characters> characters;
    Ref<Skins> skins;
    Ref<OffScreenIndicators> offScreenIndicators;
    Ref<Quadrants> quadrants;
    Ref<Win> win;
    Ref<PostProcessing> postProcessing;
    Ref<Upgrades> upgrades;
    Ref<Advertising> advertising;
    Ref<Comics> comics;
    Ref<GameMetrica> metrica;
    Ref<Vibro> vibro;
    Ref<GamePerks> perks;
    Ref<CSVConfig> csvConfig;
    Ref<Shop> shop;
    Ref<AutoSave> autoSave;
    // `gameLight`, `layers`, `textureAreas`, `damage` and `outOfScreenSpawner` get no call from
    // `InitManagers`, so nothing in the startup sequence hands them the root.
    Ref<GameLight> gameLight;
    Ref<GameLayers> layers;
    Ref<TiledImageLine> pathFromPlayerToTutorialArrow;
    Ref<GameExperience> experience;
    Ref<TextureAreas> textureAreas;
    Ref<GameDamage> damage;
    Ref<GamePlayerDeath> playerDeath;
    Ref<RemoteConfigManager> remoteConfigManager;
    Ref<OutOfScreenSpawner> outOfScreenSpawner;
    // The authored value replaces this default, and `Init` passes it on to the engine's time
    // settings.
    int applicationTargetFrameRate = 50;

    // A new manager needs its name here as well as its declaration. `firstLaunchDateTime` is left
    // out because `Init` fills it from the preferences.
    FIELDS(gameConfig, userId, ecs, gameCamera, gameAudio, settings, localization, ui, saves,
           effects, gameTransitions, cities, locations, levels, collectableResources,
           extractedResources, trees, characters, skins, offScreenIndicators,
           pathFromPlayerToTutorialArrow, quadrants, win, postProcessing, upgrades, advertising,
           comics, metrica, vibro, perks, csvConfig, shop, autoSave, gameLight, layers, experience,
           textureAreas, damage, playerDeath, remoteConfigManager, outOfScreenSpawner,
           applicationTargetFrameRate)

    GameFirstLaunchDateTime firstLaunchDateTime;

    // Looked up in the scene on each call, so the scene must contain a `Preferences` before the
    // game starts.
    Preferences& Store() const { return GetScene().Get<Preferences>(); }
    // Goes through `ecs`, so that reference must be set before the first call.
    World& GetWorld() const;

    void Check(Problems& problems) const override;

private:
    void Start() override { Init(); }
    void Init();
    // A new manager goes after those whose data its own `Init` reads.
    void InitManagers();
    void StartFirstFlow();
};

}  // namespace rebloom
