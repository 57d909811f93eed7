/*
 * Tests the sound components on an engine that runs frame by frame, over two tiny clips and a
 * source prefab held in memory. The fixture writes a template from a string of fields,
 * instantiates it and hands back the live component. The tests then call it, let time pass with
 * Run and read the state of the AudioSource underneath. Clips last half a second, and the run
 * times below are chosen around that length.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "game/ui/audio/audio_source_pool.h"
#include "game/ui/audio/looped_audio_source.h"
#include "game/ui/audio/smooth_audio_source.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

struct AudioSourcesTest : testing::Test {
    AudioSourcesTest() {
        content.AddFile("beep.json", R"({"type": "AudioClip", "assets": {
            "a": {"length": 0.5, "tracks": [{"layers": [{}]}]},
            "b": {"length": 0.5, "tracks": [{"layers": [{}]}]}}})");
        content.AddFile("source.json", R"({"components": {"AudioSource": {"clip": "beep#a"}}})");
    }

    /// A component with these fields, on an object that has a source too.
    template <class T>
    T& Make(std::string_view fields) {
        // The counter gives each call a file name of its own, so templates made in a loop with
        // different fields don't collide.
        const std::string name = fmt::format("made{}", ++madeCount);
        content.AddFile(name + ".json",
                        fmt::format(R"({{"template": "source", "components": {{"{}": {{{}}}}}}})",
                                    ComponentTypeOf(typeid(T)).name, fields));
        return engine.GetScene().Instantiate(content.LoadTemplate<T>(name));
    }

    // Init has to come before the first Play, and is called by hand here because the tests play
    // without running a frame first.
    AudioSourcePool& Pool(const std::string& fields) {
        auto& pool = Make<AudioSourcePool>(R"("audioSourcePrefab": "source", )" + fields);
        pool.Init();
        return pool;
    }

    void Run(float seconds) {
        // Rounded rather than cut off, since a quotient such as 2.9999 would otherwise lose a
        // whole frame.
        for (long frame = 0; frame < std::lround(seconds / Time::step); ++frame) {
            engine.RunFrame();
        }
    }

    Engine engine{{}};
    Content& content = engine.GetContent();
    int madeCount = 0;
};

TEST_F(AudioSourcesTest, ABusyPoolRefusesGrowsOrInterrupts) {
    // Three plays follow each other with no frame between, so none has ended when they are
    // counted. Two sources refuse the third play, or grow to three. With interruption one sound is
    // left, not two. An empty pool stays silent even when it may interrupt, and an empty clip list
    // doesn't stop a pool from playing.
    const std::pair<const char*, int> cases[] = {
        {R"("poolSize": 2)", 2},
        {R"("poolSize": 2, "canExpand": true)", 3},
        {R"("poolSize": 2, "canInterrupt": true)", 1},
        {R"("poolSize": 0, "canInterrupt": true)", 0},
        {R"("useQueue": true, "useRandomClips": true, "randomClips": [])", 3},
    };
    for (const auto& [fields, playing] : cases) {
        AudioSourcePool& pool = Pool(fields);
        for (int count = 0; count < 3; ++count) {
            pool.Play();
        }
        EXPECT_EQ(pool.PlayingCount(), playing) << fields;
    }
}

TEST_F(AudioSourcesTest, ACooldownRefusesQuickRepeatsUnlessIgnored) {
    AudioSourcePool& pool = Pool(R"("cooldown": true)");
    Run(0.2f);
    pool.Play();
    // 0.06 s after the first play is still inside the cooldown, so this one is refused. The forced
    // play at the same moment gets through, and 0.12 s later an ordinary one does too. The first
    // began only 0.18 s before the count, so all three clips still sound.
    Run(0.06f);
    pool.Play();
    EXPECT_EQ(pool.PlayingCount(), 1);

    pool.Play(true);
    Run(0.12f);
    pool.Play();
    EXPECT_EQ(pool.PlayingCount(), 3);
}

TEST_F(AudioSourcesTest, AQueueWrapsAndVariedPitchLeavesTheRulesChanceAlone) {
    AudioSourcePool& pool = Pool(R"("poolSize": 3, "useQueue": true, "randomPitch": true,
        "randomPitchMin": 0.5, "randomPitchMax": 0.9, "randomClips": ["beep#b", "beep#a"])");
    // A copy, not a reference: if playing drew from the scene's generator, the two would no longer
    // give the same next number.
    Random rules = engine.GetScene().random;
    std::vector<std::string> clips;
    // Expects play after play to use the next child in order. With two clips for three plays, the
    // third starts the list again.
    for (const SceneObject* child : pool.Object().Children()) {
        pool.Play();
        clips.push_back(child->GetComponent<AudioSource>()->clip->Name());
        EXPECT_NEAR(child->GetComponent<AudioSource>()->pitch, 0.7f, 0.2f);
    }
    EXPECT_THAT(clips, ElementsAre("beep#b", "beep#a", "beep#b"));
    EXPECT_EQ(engine.GetScene().random.Next(), rules.Next());
}

TEST_F(AudioSourcesTest, MusicFadesInFromSilenceAndStopsOnceFadedOut) {
    auto& music = Make<SmoothAudioSource>(R"("audioSource": ".", "defaultVolume": 0.8)");
    AudioSource& source = *music.audioSource;
    // The clip would end by itself after half a second, so without looping the final check would
    // pass with no fade at all.
    source.loop = true;
    music.Play(0.25f);
    EXPECT_EQ(source.volume, 0.0f);
    EXPECT_EQ(source.PlayTime(), 0.25f);
    Run(2.0f);
    EXPECT_EQ(source.volume, 0.8f);

    music.Stop();
    // The volume falls by 0.6 in 0.6 s, from 0.8 to 0.2, so the next 0.3 s is enough to reach
    // silence and stop the source.
    Run(0.6f);
    EXPECT_NEAR(source.volume, 0.2f, 0.01f);
    Run(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcesTest, ARampRunsWhilePausedAndReplacesTheOneBefore) {
    auto& music = Make<SmoothAudioSource>(R"("audioSource": ".")");
    music.Play();
    // Stops scene time, so the ramp has to run on unscaled time: one second of a two second ramp
    // from silence gives 0.5.
    engine.GetScene().time.scale = 0.0f;
    music.AnimateVolume(1.0f, 2.0f);
    Run(1.0f);
    EXPECT_NEAR(music.audioSource->volume, 0.5f, 0.03f);

    // A ramp of no length sets its value at once. Were the earlier ramp still alive, it would pull
    // the volume toward 1 during the next half second.
    music.AnimateVolume(0.3f, 0.0f);
    Run(0.5f);
    EXPECT_EQ(music.audioSource->volume, 0.3f);
}

TEST_F(AudioSourcesTest, ALoopTakesItsClipsInTurnAndLetsTheLastPlayOut) {
    auto& loop = Make<LoopedAudioSource>(R"("audioSource": ".", "useQueue": true,
        "audioClips": [{"clip": "beep#a"}, {"clip": "beep#b", "volume": 0.5}])");
    const AudioSource& source = *loop.audioSource;
    loop.SetLoopEnabled(true);
    // The first clip fills 0 to 0.5 s, so 0.7 s falls in the second, at its own volume. At 1.2 s
    // the turn is back at the first, which ends near 1.5 s, before the last check at 1.8 s.
    Run(0.7f);
    EXPECT_EQ(source.volume, 0.5f);
    Run(0.5f);
    EXPECT_EQ(source.clip->Name(), "beep#a");

    loop.SetLoopEnabled(false);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourcesTest, ADelayedLoopWaitsBeforeEachClipAndCanStopAtOnce) {
    auto& loop = Make<LoopedAudioSource>(R"("audioSource": ".", "useQueue": true, "useDelay": true,
        "delayMin": 0.5, "delayMax": 0.5, "stopImmediately": true)");
    loop.SetLoopEnabled(true);
    // Half a second of waiting alternates with half a second of sound. The checks at 0.45, 0.9,
    // 1.35 and 1.8 s therefore fall in wait, clip, wait, clip, and the loop is switched off while
    // a clip still sounds.
    for (const bool shouldPlay : {false, true, false, true}) {
        Run(0.45f);
        EXPECT_EQ(loop.audioSource->IsPlaying(), shouldPlay);
    }
    loop.SetLoopEnabled(false);
    EXPECT_FALSE(loop.audioSource->IsPlaying());
}

}  // namespace
}  // namespace rebloom
