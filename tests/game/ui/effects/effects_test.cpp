/*
 * Tests particle effects and haptics in a bare yard, with just the components they need instead of
 * a running game. Effects come from the real prefab and are judged by which particle systems in a
 * pool are alive and where. Haptic requests go through Vibro to a recorder that keeps them in
 * order. Time passes only through RunFrames, and both the pools and the haptic gap depend on it.
 */
#include "game/ui/effects/effects.h"

#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/core/saves/settings.h"
#include "game/ui/effects/vibro.h"
#include "providers/providers.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

class HapticsRecorder : public Haptics {
public:
    void Play(HapticPreset preset) override { played.push_back(preset); }

    std::vector<HapticPreset> played;
};
REGISTER_COMPONENT(HapticsRecorder);

struct EffectsAndHaptics : testing::Test, Yard {
    EffectsAndHaptics() {
        // The game stays off and serves only as the holder of the settings. Settings and haptics
        // are put in place before the Init calls, which receive this game.
        game.SetEnabled(false);
        game.settings = level.AddComponent<Settings>();
        level.AddComponent<Providers>().haptics = haptics;
        effects.Init(game);
        vibro.Init(game);
    }

    // Keeps the order of the pool, so back() is the last of its systems still alive.
    std::vector<ParticleSystem*> PlayingIn(std::string_view pool) const {
        std::vector<ParticleSystem*> playing;
        for (const auto& effect :
             effects.Object().Find(pool)->GetComponent<ParticleSystemsPool>()->pool) {
            if (effect->IsAlive()) {
                playing.push_back(effect.Get());
            }
        }
        return playing;
    }

    Game& game = level.AddComponent<Game>();
    HapticsRecorder& haptics = level.AddComponent<HapticsRecorder>();
    Vibro& vibro = level.AddComponent<Vibro>();
    Effects& effects = scene.Instantiate(engine.GetContent().LoadTemplate<Effects>("game/effects"));
};

TEST_F(EffectsAndHaptics, AnEffectPlaysFromThePoolOfItsId) {
    effects.Play(Effects::constructionPoolId, {1.0f, 2.0f, 3.0f}, Vec3(3.0f));
    // An id that has no pool is ignored, without disturbing the effect before it.
    effects.Play(99, Vec3(0.0f));
    RunFrames();

    const auto playing = PlayingIn("Construction");
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->Position(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(playing[0]->Object().LocalScale(), Vec3(3.0f));
    EXPECT_TRUE(PlayingIn("TreeHit").empty());
}

TEST_F(EffectsAndHaptics, AFullPoolDropsEffectsUntilItsOwnHaveEnded) {
    for (const auto& [id, name] : {std::pair{Effects::constructionPoolId, "Construction"},
                                   {Effects::treeHitPoolId, "TreeHit"}}) {
        const int size = effects.Object().Find(name)->ChildCount();
        // Plays one more than the pool holds. Each effect carries its number as x, so a last x of
        // size - 1 shows that the extra one was dropped and replaced nothing.
        for (int i = 0; i <= size; ++i) {
            effects.Play(id, {i, 0.0f, 0.0f});
        }
        ASSERT_EQ(std::ssize(PlayingIn(name)), size);
        EXPECT_EQ(PlayingIn(name).back()->Position().x, size - 1);

        // Long enough for the effects of both pools to end; then exactly one new effect must be
        // alive.
        RunFrames(150);
        effects.Play(id, Vec3(0.0f));
        EXPECT_EQ(PlayingIn(name).size(), 1u);
    }
}

TEST_F(EffectsAndHaptics, AHealingEffectIsTakenUntilItHasFadedOut) {
    ParticleSystemsPool& healing = *effects.healingPool;
    healing.Prewarm(1);
    healing.pool[0]->Play();
    RunFrames(150);
    healing.pool[0]->Stop();
    // Stopping only ends the emission. Particles already out still live, so the system isn't free
    // yet, and -1 stands for no free one.
    EXPECT_EQ(healing.GetFirstFreeIndex(), -1);
    RunFrames(100);
    EXPECT_EQ(healing.GetFirstFreeIndex(), 0);
}

TEST_F(EffectsAndHaptics, HapticsKeepTheirGapAndObeyTheSetting) {
    RunFrames(10);
    vibro.RuinPieceThrow();
    vibro.UnitJoin();
    RunFrames(5);
    vibro.PlayerDamage();
    RunFrames(5);
    // Off for just this one request, so TreeHit after it meets the setting switched on again.
    game.settings->vibro = false;
    vibro.Failure();
    game.settings->vibro = true;
    vibro.TreeHit();

    scene.time.scale = 0.0f;
    RunFrames(50);
    vibro.Button();
    // Of the six requests only two may reach the device, and the list fixes their order as well as
    // their number.
    EXPECT_EQ(haptics.played, std::vector({HapticPreset::SoftImpact, HapticPreset::LightImpact}));
}

}  // namespace
}  // namespace rebloom
