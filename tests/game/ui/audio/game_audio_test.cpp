/*
 * Tests how the game's state drives its sounds, in a whole level played by a simulated player. The
 * tests bring about a state, such as progress, building or walking, run some time and read
 * volumes, loop flags and counts of playing sources from GameAudio. The last test goes further
 * down and measures the mixed samples while a bot plays.
 */
#include "game/ui/audio/game_audio.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game/core/ecs/ecs_controller.h"
#include "game/core/saves/settings.h"
#include "game/core/wallet/collectable_resource.h"
#include "game/squad/characters/character.h"
#include "game/ui/audio/character_step_sound.h"
#include "game/ui/audio/looped_audio_source.h"
#include "game/ui/game_view/game_view.h"
#include "game/ui/root/user_interface.h"
#include "tests/support/playground.h"
#include "tools/playtest/drivers/bot.h"

namespace rebloom {
namespace {

struct GameAudioTest : testing::Test {
    /// The theme's volume after the level has stood at this progress for a while.
    float ThemeVolumeAt(float progress, Duration duration) {
        GameView& view = *play->ui->gameView;
        // With the view off, the progress written here stands for the whole run instead of being
        // worked out from the level.
        view.SetEnabled(false);
        view.levelProgress = progress;
        play.Run(duration);
        return audio.initialComicMusic->audioSource->volume;
    }

    void GoToWork() {
        // The rubble pays for the work, and the spot just south of the site is near enough for
        // building to begin.
        play.Resource("rubble").Add(30);
        play.WalkTo(play.Find("Site") + 3.5f * south);
    }

    Playground play{"small_site"};
    GameAudio& audio = *play->gameAudio;
};

TEST_F(GameAudioTest, TheThemeSwellsOnceAtHalfwayAndForGoodNearTheEnd) {
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.49f, 5s), 0.3f);
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.5f, 5.9s), 0.7f);
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.6f, 3s), 0.3f);
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.9f, 10s), 1.0f);
}

TEST_F(GameAudioTest, ASwellThatIsBehindALoadedLevelIsLeftOutAndNoneUndoesTheFinale) {
    play.Run(5s);
    // Arming at 0.6 counts the halfway swell as already passed, as for a level loaded at that
    // point.
    audio.ArmThemeSwells(0.6f);
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.6f, 3s), 0.3f);

    // Armed from zero, a jump to 0.95 crosses both thresholds at once. Ten seconds is longer than
    // the halfway swell lasts, so its end would show here if it pulled the volume down again.
    audio.ArmThemeSwells(0.0f);
    EXPECT_FLOAT_EQ(ThemeVolumeAt(0.95f, 10s), 1.0f);
}

TEST_F(GameAudioTest, TheSawsTakeTheResourceTicksPlaceWhileSomebodyBuilds) {
    GoToWork();
    // Building first, then its end: the second pass relies on the first having seen the work
    // start.
    for (const bool isBuilding : {true, false}) {
        ASSERT_TRUE(play.RunUntil(
            [&] { return play->ecs->IsSomebodyBuildingRightNow() == isBuilding; }, 60s));
        play.RunFrames(2);
        EXPECT_EQ(audio.buildingSaw->IsLoopEnabled(), isBuilding);
        EXPECT_EQ(audio.buildingSaw2->IsLoopEnabled(), isBuilding);
        EXPECT_EQ(audio.resourceTick->volumeModifier0, isBuilding ? 0.0f : 1.0f);
    }
}

TEST_F(GameAudioTest, FootstepsFollowTheAnimationOrTheDistanceAndOnlyWhileWalking) {
    // Waits up to a second for a step, since between two footfalls the pool may be silent.
    const auto hearsSteps = [&] {
        return play.RunUntil([&] { return audio.characterStep->PlayingCount() > 0; }, 1s);
    };
    for (const bool animationBased : {true, false}) {
        play.GetPlayer().stepSound->animationBased = animationBased;
        // Lets the steps of the previous pass ring out before silence is expected.
        play.Run(1s);
        EXPECT_FALSE(hearsSteps());

        play.HoldStick(south);
        play.Run(0.5s);
        EXPECT_TRUE(hearsSteps()) << animationBased;
        EXPECT_NEAR(audio.characterStep->volumeModifier0, 1.0f, 0.2f);
        play.ReleaseStick();
    }
}

TEST(GameAudio, ALeaderThatCannotMoveTakesNoStepsAndKeepsItsSoundsWhole) {
    Playground play("small_site", {.settings = "speed_1,0\n"});
    play.HoldStick(south);
    play.Run(1s);
    // The exact comparison also catches a NaN, which equals nothing, as a division by the zero
    // speed could give.
    EXPECT_EQ(play->gameAudio->characterStep->volumeModifier0, 0.0f);
    EXPECT_EQ(play->gameAudio->characterStep->PlayingCount(), 0);
}

TEST(GameMix, AMinuteOfASquadsWorkIsNeitherSilentNorClippingAndTheSettingSilencesIt) {
    // The later levels give the bot somewhere to go on working if it wins within the minute.
    Playground play("proving_ground", {.settings = "workers_1,12\n",
                                       .laterLevels = {"proving_ground", "proving_ground"}});
    AudioMixer& mixer = play.GetScene().Get<AudioMixer>();
    Bot bot(play.GetGame(), 1);
    // Listens for one frame's length after each frame, so the sound keeps step with the game, and
    // returns the highest peak of about a second.
    const auto loudestSampleOfASecond = [&] {
        float peak = 0.0f;
        for (float time = 0.0f; time < 1.0f; time += Time::step) {
            bot.Act();
            play.RunFrames();
            peak = std::max(peak, PeakOf(mixer.Listen(Time::step)));
        }
        return peak;
    };
    ASSERT_TRUE(mixer.OpenLoopback());
    for (int second = 0; second < 60; ++second) {
        const float peak = loudestSampleOfASecond();
        EXPECT_GT(peak, 0.03f) << second;
        EXPECT_LT(peak, 0.95f) << second;
    }

    play->settings->SoundSwitch();
    // This second is thrown away, so that what was sounding at the switch doesn't count. The
    // dynamite then makes sure that something is asked to play.
    loudestSampleOfASecond();
    play->gameAudio->dynamite->Play();
    EXPECT_EQ(loudestSampleOfASecond(), 0.0f);
}

}  // namespace
}  // namespace rebloom
