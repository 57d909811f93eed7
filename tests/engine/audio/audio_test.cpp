/*
 * Checks sound by measuring it. `Clip` turns a recipe into an asset, which is either synthesised
 * directly or played by a source, and `Run` then collects what the mixer puts out frame by frame.
 * `Level` finds how strong one frequency is in those samples, so a test can tell which note
 * sounds, when and how loudly. Tests that listen must open the loopback device before they play.
 */
#include <complex>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "engine/content/content.h"
#include "engine/engine.h"

namespace rebloom {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// A4 for half a second, then E5.
constexpr const char* twoTones = R"("length": 1, "peak": 0.5, "tracks": [
    {"layers": [{"sustain": 1, "release": 0.005}], "phrases": [{"bars": ["A4 - E5 -"]}]}])";

/// The amplitude of one frequency in a stretch of the left channel.
float Level(const Samples& samples, float hertz, float from, float to) {
    std::complex<double> sum;
    for (size_t i = SampleCount(from); i < SampleCount(to); ++i) {
        // Turning each sample by the frequency's phase lets that frequency add up while others
        // cancel out. The phase counts from the start of the samples and not of the stretch, which
        // shifts the angle of the sum but not its size.
        sum += double{samples.at(i).x} * std::polar(1.0, 2.0 * pi * hertz * i / sampleRate);
    }
    // A sine of amplitude 0.5 adds up to 0.5 * N / 2, so doubling the mean gives 0.5 again.
    return static_cast<float>(2.0 * std::abs(sum) / SampleCount(to - from));
}

struct AudioTest : testing::Test {
    AudioClip& Clip(const std::string& fields) {
        // A fresh name for each clip keeps a second one in the same test from meeting the first
        // under its name.
        const std::string name = fmt::format("clip{}", ++clipCount);
        engine.GetContent().AddFile(name + ".json", R"({"type": "AudioClip", )" + fields + "}");
        return *engine.GetContent().LoadAsset<AudioClip>(name);
    }

    AudioSource& Source() {
        auto& source = engine.GetScene().Create("Source").AddComponent<AudioSource>();
        source.clip = &Clip(twoTones);
        return source;
    }

    // Listens after each frame for just that frame's length, so 0.2 s comes as ten pieces of 0.02
    // s in a row.
    Samples Run(float seconds) {
        Samples heard;
        for (long frame = 0; frame < std::lround(seconds / Time::step); ++frame) {
            engine.RunFrame();
            std::ranges::copy(mixer.Listen(Time::step), std::back_inserter(heard));
        }
        return heard;
    }

    int FramesUntilSilent(AudioSource& source) {
        int frames = 0;
        // The limit of 200 frames lets a source that never ends fail the test instead of hanging
        // it.
        for (source.Play(); source.IsPlaying() && frames < 200; ++frames) {
            Run(Time::step);
        }
        return frames;
    }

    // Must come before `mixer`, which refers into its scene.
    Engine engine{{}};
    AudioMixer& mixer = engine.GetScene().Get<AudioMixer>();
    int clipCount = 0;
};

TEST_F(AudioTest, NotesSoundAtTheirPitchTimeAndStrength) {
    const Samples tune = Synthesize(Clip(R"("length": 3, "peak": 0.8, "tracks": [{
        "layers": [{"sustain": 1, "release": 0.005}],
        "phrases": [{"at": [0, 2], "bars": ["Bb3+F#5 - . (A4) "]}]}])"));

    ASSERT_EQ(tune.size(), SampleCount(3.0));
    EXPECT_FLOAT_EQ(PeakOf(tune), 0.8f);
    // A bar lasts 1 s and has four steps. The chord fills the first two and shares the peak of 0.8
    // between two notes, which leaves 0.4 for each.
    EXPECT_NEAR(Level(tune, 233.08f, 0.25f, 0.5f), 0.4f, 0.02f);
    EXPECT_NEAR(Level(tune, 739.99f, 2.0f, 2.5f), 0.4f, 0.02f);
    // The chord ends at 0.5 s and has 0.005 s to die away, and bar 1 is empty, so nothing of it
    // may be left until bar 2 repeats the phrase.
    EXPECT_LT(Level(tune, 233.08f, 0.52f, 2.0f), 0.002f);
    // The brackets make a note softer: 0.22 instead of the 0.4 of a plain one.
    EXPECT_NEAR(Level(tune, 440.0f, 0.75f, 1.0f), 0.22f, 0.02f);
}

TEST_F(AudioTest, FiltersShapeTheHarmonics) {
    const auto tilt = [&](std::string filter) {
        const Samples saw = Synthesize(
            Clip(R"("tracks": [{"layers": [{"wave": "saw", "hertz": 200, "hold": 1, "filter": )" +
                 filter + "}]}]"));
        // A ratio of two levels in one clip does not depend on how loud the clip is as a whole.
        return Level(saw, 2000.0f, 0.2f, 0.4f) / Level(saw, 200.0f, 0.2f, 0.4f);
    };
    // The harmonics of a saw fall as 1/n, and 2000 Hz is the tenth of 200 Hz, so an unfiltered one
    // gives 0.1.
    EXPECT_NEAR(tilt("{}"), 0.1f, 0.01f);
    EXPECT_LT(tilt(R"({"cutoff": [9000, 300]})"), 0.005f);
    EXPECT_GT(tilt(R"({"kind": "highPass", "cutoff": [2000]})"), 5.0f);
    EXPECT_GT(tilt(R"({"kind": "bandPass", "cutoff": [2000], "resonance": 8})"), 5.0f);
}

TEST_F(AudioTest, ALoopRingsOnIntoItsOwnStart) {
    const Samples loop = Synthesize(Clip(R"("length": 1, "isLoop": true, "tracks": [
        {"layers": [{"hold": 0.5}], "phrases": [{"bars": [". . . A4"]}]}])"));
    // The note starts at 0.75 s and is held for 0.5 s, so its last 0.25 s run past the end and
    // must be heard at the beginning.
    EXPECT_NEAR(Level(loop, 440.0f, 0.0f, 0.2f), 0.5f, 0.02f);
}

TEST_F(AudioTest, ABadRecipeIsAContentError) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("length": 1e9, "tracks": [{"layers": [{}]}])", "length"},
        {R"("tracks": [])", "tracks"},
        {R"("tracks": [{"layers": [{"decay": 0}]}])", "decay"},
        {R"("tracks": [{"layers": [{"filter": {"cutoff": [90000]}}]}])", "cutoff"},
        {R"("tracks": [{"layers": [{}], "phrases": [{"bars": ["H4"]}]}])", "H4"},
        {R"("tracks": [{"layers": [{}], "phrases": [{"bars": ["C"]}]}])", "not a note"},
        {R"("tracks": [{"layers": [{}], "phrases": [{"at": [-1], "bars": ["x"]}]}])", "bar -1"},
    };
    for (const auto& [fields, named] : cases) {
        Content content({});
        content.AddFile("bad.json", fmt::format(R"({{"type": "AudioClip", {}}})", fields));
        content.LoadAsset("bad");
        // Exactly one error is wanted, and it has to name both the asset and the fault.
        EXPECT_THAT(content.Errors(), ElementsAre(AllOf(HasSubstr("bad"), HasSubstr(named))));
    }
}

TEST_F(AudioTest, ASourceLastsAsLongWithoutADeviceAsWithOneEvenWhilePaused) {
    AudioSource& source = Source();
    engine.GetScene().time.scale = 0.0f;
    source.pitch = 2.0f;
    // Measured before the loopback is opened, so that this first run has no device to keep time
    // for it.
    const int unheard = FramesUntilSilent(source);
    ASSERT_TRUE(mixer.OpenLoopback());

    // One second at double pitch lasts 0.5 s, or 25 frames, and one more may pass before the end
    // is noticed. The time scale of 0 must not hold it up.
    EXPECT_NEAR(unheard, 26, 1);
    EXPECT_EQ(FramesUntilSilent(source), unheard);
}

TEST_F(AudioTest, TheMixFollowsSeekPitchAndBothVolumes) {
    ASSERT_TRUE(mixer.OpenLoopback());
    AudioSource& source = Source();
    source.Play();
    EXPECT_NEAR(Level(Run(0.2f), 440.0f, 0.1f, 0.2f), 0.5f, 0.02f);

    source.Seek(0.5f);
    source.pitch = 0.5f;
    source.volume = 0.5f;
    mixer.SetVolume(-6.02f);
    const Samples changed = Run(0.2f);
    // The seek leads to E5, and half the pitch halves its frequency. The clip's 0.5, the source's
    // 0.5 and the mixer's -6.02 dB, again a half, multiply to 0.125.
    EXPECT_NEAR(Level(changed, 659.26f / 2.0f, 0.1f, 0.2f), 0.125f, 0.01f);
    EXPECT_LT(Level(changed, 440.0f, 0.1f, 0.2f), 0.01f);

    mixer.SetVolume(AudioMixer::silence);
    // Lets the change of volume take hold before silence is measured.
    Run(0.1f);
    EXPECT_EQ(PeakOf(Run(0.1f)), 0.0f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopGoesOnUntilItsSourceIsDestroyed) {
    ASSERT_TRUE(mixer.OpenLoopback());
    AudioSource& source = Source();
    source.loop = true;
    source.Play();
    // The clip is 1 s long, so from 1.1 to 1.4 s the first note must be back.
    EXPECT_NEAR(Level(Run(1.4f), 440.0f, 1.1f, 1.4f), 0.5f, 0.02f);

    source.Object().Destroy();
    // Gives the sound three frames to stop, after which the silence has to be complete.
    Run(0.06f);
    EXPECT_EQ(PeakOf(Run(0.1f)), 0.0f);
}

TEST_F(AudioTest, APileOfSoundsDoesNotClip) {
    ASSERT_TRUE(mixer.OpenLoopback());
    for (int count = 0; count < 8; ++count) {
        Source().Play();
    }
    // Eight tones with a peak of 0.5 would add up to 4, so the mix has to hold them down to 1
    // without making them faint.
    const float peak = PeakOf(Run(0.5f));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST(AudioDeathTest, AMissingDeviceGivesOneLineAndPlayGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the library reads its settings once
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "none-such", 1);
        Engine engine({});
        engine.GetScene().Get<AudioMixer>().OpenSpeakers();
        engine.RunFrame();
        // Leaves at once without running destructors, so nothing printed by a shutdown can reach
        // the match below, which allows a single line.
        std::_Exit(0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
}  // namespace rebloom
