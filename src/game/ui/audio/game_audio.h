#pragma once

#include "engine/scene/component.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/smooth_audio_source.h"

namespace rebloom {

class Game;
class LoopedAudioSource;

/// Every sound of the game by name, the theme that swells with progress, and the builders' saws.
class GameAudio : public Component {
public:
    Ref<SmoothAudioSource> initialComicMusic;  // the main theme, which the comic plays too
    float initialComicMusicStartsFrom = 15.0f;

    Ref<AudioSourcePool> treeHit;
    Ref<AudioSourcePool> dynamite;
    Ref<AudioSourcePool> buildingTick;
    Ref<AudioSourcePool> unitJoin;
    Ref<AudioSourcePool> onUpgrade;
    Ref<AudioSourcePool> dogPerk;
    Ref<AudioSourcePool> characterStep;
    Ref<AudioSourcePool> buttonClick;
    Ref<AudioSourcePool> buttonError;
    Ref<AudioSourcePool> dog;
    Ref<AudioSourcePool> resourceTick;
    Ref<AudioSourcePool> ruins;
    Ref<AudioSourcePool> sawmill;
    Ref<AudioSourcePool> startVoice;
    Ref<AudioSourcePool> money;
    Ref<AudioSourcePool> reward_money;
    Ref<AudioSourcePool> reward_gems;
    Ref<AudioSourcePool> reward_skipits;
    Ref<AudioSourcePool> playerDamage;

    Ref<LoopedAudioSource> buildingSaw;
    Ref<LoopedAudioSource> buildingSaw2;
    bool debugBuildingSounds = false;  // keeps the saws on, for tuning

    FIELDS(initialComicMusic, initialComicMusicStartsFrom, treeHit, dynamite, buildingTick,
           unitJoin, onUpgrade, dogPerk, characterStep, buttonClick, buttonError, dog, resourceTick,
           ruins, sawmill, startVoice, money, reward_money, reward_gems, reward_skipits,
           playerDamage, buildingSaw, buildingSaw2, debugBuildingSounds)

    void Init(Game& owner);
    /// At a level's start: arms each swell of the theme that lies ahead of this progress.
    void ArmThemeSwells(float levelProgress);
    /// Ramps the theme down to the level at which it lies under play.
    void QuietenTheme();

private:
    void Update() override;

    void FollowBuilding();
    void FollowPlayerPace();
    void FollowProgress();
    Routine swellAtHalfway();

    Ref<Game> game;
    RoutineHandle halfwaySwell;
    bool allow_MainTheme_50_procent_level_completion_effect = false;
    bool allow_MainTheme_90_procent_level_completion_effect = false;
};

}  // namespace rebloom
