/*
 * Checks the sounds that ship with the game by loading the real content and synthesizing the clips
 * straight to samples, without an engine or mixer. The pools' clips are tested for their start and
 * end, the theme for silent stretches and for its loop seam.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "game/ui/audio/game_audio.h"

namespace rebloom {
namespace {

struct ShippedSounds : testing::Test {
    Content content{{ProgramDirectory() / "content"}};
    const GameAudio& audio = *content.LoadTemplate<GameAudio>("game/audio");
};

TEST_F(ShippedSounds, EachPoolHasItsOwnWhichStartsAtOnceAndRingsOutInsideItsLength) {
    ASSERT_THAT(content.Errors(), testing::IsEmpty());
    std::set<const AudioClip*> heard;
    for (const AudioSourcePool* pool : audio.Object().FindAll<AudioSourcePool>()) {
        EXPECT_FALSE(pool->randomClips.empty()) << pool->Object().name;
        for (const AudioClip* clip : pool->randomClips) {
            SCOPED_TRACE(clip->Name());
            // insert reports false for a clip already in the set, so sharing one between pools or
            // listing it twice both fail.
            EXPECT_TRUE(heard.insert(clip).second);

            const Samples sound = Synthesize(*clip);
            // The first 60 ms must already be audible, and the last 25 ms nearly silent, or the
            // clip would end in a cut.
            EXPECT_GT(PeakOf({sound.begin(), sound.begin() + SampleCount(0.06)}), 0.02f);
            EXPECT_LT(PeakOf({sound.end() - SampleCount(0.025), sound.end()}), 0.01f);
        }
    }
}

TEST_F(ShippedSounds, TheThemeNeverFallsSilentAndLoopsWithoutAClick) {
    const AudioSource& source = *audio.initialComicMusic->audioSource;
    ASSERT_TRUE(source.loop);
    const Samples theme = Synthesize(*source.clip);

    const size_t second = SampleCount(1.0);
    ASSERT_GE(theme.size(), 45 * second);
    // Steps through whole seconds; a shorter remainder at the end isn't measured.
    for (size_t start = 0; start + second <= theme.size(); start += second) {
        EXPECT_GT(PeakOf({theme.begin() + start, theme.begin() + start + second}), 0.1f) << start;
    }
    // When looping, the last sample is followed by the first, and a jump between them would be
    // heard as a click.
    EXPECT_LT(Distance(theme.back(), theme.front()), 0.01f);
}

}  // namespace
}  // namespace rebloom
