/*
 * Checks the effects that tell the player what is going on: tree outlines, the colour of the sun,
 * the tint of widgets at death, healing particles and a scaling animation. A test builds a small
 * level from inline JSON, changes the state of the player or of an object, lets the simulated time
 * run, and reads colours, scales or positions back. The expected numbers follow from the speeds in
 * FixedTuning and the time that has run, so a change to either means working them out again.
 */
#include "engine/canvas/image.h"
#include "engine/ecs/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "engine/render/outline_effect.h"
#include "game/core/ecs/shared_components.h"
#include "game/core/extensions.h"
#include "game/core/game_config.h"
#include "game/core/game_light.h"
#include "game/squad/characters/character.h"
#include "game/squad/health/character_death.h"
#include "game/squad/health/character_health.h"
#include "game/squad/health/character_receive_area_healing.h"
#include "game/ui/effects/effects.h"
#include "game/worksites/scenery/override_colors.h"
#include "game/worksites/trees/tree.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

PlaygroundOptions FixedTuning() {
    return {.sceneOverrides = R"({"Ecs/Feedback": {"components": {
        "systems::Outline": {"minDistance": 0, "maxDistance": 2, "fadeSpeed": 1},
        "systems::OverrideColors": {"overrideType": "Multiply", "color": "#ff0000", "speed": 2, "curve": "linear"},
        "systems::LightingControl": {"defaultColor": "white", "colorSpeed": 0.5},
        "systems::HealingEffectPosition": {"offset": [0, 1, 0]}}}})"};
}

TEST(Outline, FadesInByTheGapToTheNextWorkAndGoesWhenOtherWorkIsNearer) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"name": "Oak", "template": "worksites/trees/dead_oak", "position": [0, 0, 12]},
        {"template": "worksites/trees/dead_oak", "position": [0, 0, -20]}]})",
                    FixedTuning());
    const Tree& tree = play.Get<Tree>("Oak");
    const auto outline = [&] { return Ref(tree.Object().FindFirst<OutlineEffect>()); };
    // Either state counts as unseen: a disabled effect, or an enabled one with no alpha.
    EXPECT_TRUE(!outline()->IsEnabled() || outline()->color.a == 0.0f);

    play.GetPlayer().Teleport({0.0f, 0.0f, 10.5f});
    play.Run(0.2s);
    EXPECT_NEAR(outline()->color.a, 0.2f, 0.05f);
    play.Run(1s);
    // With distances from 0 to 2, a gap of 0.5 gives an alpha of 0.75. The gap is measured, not
    // written down, because it depends on the colliders.
    const float gap = tree.GapTo(play.Player(), play.GetPlayer().ColliderRadius());
    EXPECT_NEAR(outline()->color.a, 1.0f - gap / 2.0f, 0.05f);

    play.GetPlayer().Teleport({0.0f, 0.0f, -18.5f});
    play.Run(0.2s);
    // Fading out takes time: an alpha of 0.75 would still have 0.55 left after 0.2 s, and nothing
    // a second later, when the effect must be off.
    EXPECT_TRUE(outline()->IsEnabled());
    play.Run(1s);
    EXPECT_FALSE(outline()->IsEnabled());
}

TEST(Outline, TakesTheConfiguredColourOverTheOneItsEffectHadWhileFadingInAndOut) {
    Playground play(R"({"template": "levels/flat", "children": [
        {"name": "Oak", "template": "worksites/trees/dead_oak", "position": [0, 0, 12]},
        {"template": "worksites/trees/dead_oak", "position": [0, 0, -20]}]})",
                    FixedTuning());
    const Color configured = play->gameConfig->outlineColor;
    const Color green{0.0f, 1.0f, 0.0f, 0.0f};
    // If the configured colour were this same green, the comparisons below would prove nothing.
    ASSERT_NE(ToHex(configured), ToHex(green));
    OutlineEffect& effect = *play.Get<Tree>("Oak").Object().FindFirst<OutlineEffect>();
    effect.SetEnabled(true);
    effect.color = green;

    play.GetPlayer().Teleport({0.0f, 0.0f, 10.5f});
    play.Run(0.2s);
    EXPECT_EQ(ToHex(effect.color.WithAlpha(1.0f)), ToHex(configured.WithAlpha(1.0f)));
    EXPECT_NEAR(effect.color.a, 0.2f, 0.05f);

    play.GetPlayer().Teleport({0.0f, 0.0f, -18.5f});
    // Only the hue is spoiled. Keeping the alpha lets the fade go on from where it was, so one
    // frame later it is still close to 0.2.
    effect.color = green.WithAlpha(effect.color.a);
    play.RunFrames(1);
    EXPECT_EQ(ToHex(effect.color.WithAlpha(1.0f)), ToHex(configured.WithAlpha(1.0f)));
    EXPECT_GT(effect.color.a, 0.1f);
}

TEST(LightingControl, TakesTheColourOfTheWinningGroundAndLessOfItAtTheRim) {
    PlaygroundOptions options = FixedTuning();
    options.files["worksites/areas/lighting.json"] =
        R"({"type": "TextureAreaLightingParameters", "assets": {
        "frost": {"color": "#0000ff"}, "infection": {"color": "#ff0000"}, "healing": {"color": "#00ff00"}}})";
    options.files["worksites/areas/patch.json"] =
        R"({"type": "Model", "shapes": [{"plane": 8, "feather": 2}]})";
    Playground play(R"({"template": "levels/flat", "children": [
        {"template": "worksites/areas/healing", "position": [15, 0, 0]},
        {"template": "worksites/areas/frost", "position": [15, 0, 0]}]})",
                    options);
    const Light& sun = *play->gameLight->sun;
    EXPECT_EQ(sun.color, colors::white);

    play.GetPlayer().Teleport({15.0f, 0.0f, 0.0f});
    play.Run(1s);
    // White loses red at 0.5 a second, so half is left after one second. The further 1.1 s
    // completes the change.
    EXPECT_NEAR(sun.color.r, 0.5f, 0.03f);
    play.Run(1.1s);
    EXPECT_EQ(ToHex(sun.color), "#00ff00");

    play.GetPlayer().Teleport({18.0f, 0.0f, 0.0f});
    play.Run(1.1s);
    // Near the rim each patch counts half. Frost over white gives (0.5, 0.5, 1), and healing over
    // that gives (0.25, 0.75, 0.5). Blue has the longest way to go, 0.5, which takes 1 s.
    EXPECT_NEAR(sun.color.r, 0.25f, 0.01f);
    EXPECT_NEAR(sun.color.g, 0.75f, 0.01f);
    EXPECT_NEAR(sun.color.b, 0.5f, 0.01f);
}

TEST(Feedback, DeathTintsWidgetsAndDarkensTheSunUntilThePlayerIsBack) {
    Playground play(R"({"template": "levels/flat", "children": [{"name": "Sign", "components": {
        "RectTransform": {}, "Canvas": {"space": "world"}, "Image": {"color": "#808080"},
        "OverrideColors": {}}}]})",
                    FixedTuning());
    const Image& sign = play.Get<Image>("Sign");
    const Light& sun = *play->gameLight->sun;

    play.GetPlayer().death->Kill();
    play.Run(0.6s);
    // Multiplying by #ff0000 keeps the red 80 and clears green and blue.
    EXPECT_EQ(ToHex(sign.color), "#800000");
    EXPECT_LT(sun.color.g, 0.9f);

    play.Get<OverrideColors>("Sign").Init(play.GetGame());  // must not take the tint for its own
    play.GetPlayer().death->Restore();
    play.Run(6s);
    EXPECT_EQ(ToHex(sign.color), "#808080");
    EXPECT_EQ(sun.color, colors::white);
}

TEST(Feedback, HealingParticlesFollowTheHealed) {
    Playground play(
        R"({"template": "levels/flat", "children": [{"template": "worksites/areas/healing"}]})",
        FixedTuning());
    // A reference, so that the lambda sees the index change. It stays negative until an effect has
    // been assigned.
    const int& index = play.GetPlayer().receiveAreaHealing->healingEffectIndex;
    play.GetPlayer().health->currentHealth = 1;
    ASSERT_TRUE(play.RunUntil([&] { return index >= 0; }));

    // The configured offset equals axis::up, so the particles must be exactly one unit above the
    // player even after a walk.
    play.Steer(east, 0.4s);
    EXPECT_LT(
        Distance(play->effects->healingPool->pool[index]->Position(), play.Player() + axis::up),
        1e-3f);
}

TEST(SimpleScaleAnimation, FollowsItsCurveThenDestroysAndOutlivesItsTarget) {
    Playground play;
    const Ref<SceneObject> puff = play.GetScene().Create("Puff");
    SceneObject& gone = play.GetScene().Create("Gone");
    // The last argument names the object to destroy at the end. The second animation has none, and
    // loses its target before its first step.
    SimpleScaleAnimation(*puff, play.GetWorld(), Curve::Linear(2.0f, 0.0f), 1.0f, puff.Get());
    SimpleScaleAnimation(gone, play.GetWorld(), Curve::Linear(), 1.0f);
    gone.Destroy();

    play.Run(0.25s);
    // From 2 to 0 within a second, a quarter of the way is 1.5.
    EXPECT_NEAR(puff->LocalScale().y, 1.5f, 0.05f);
    play.Run(0.8s);
    EXPECT_FALSE(puff);
    EXPECT_FALSE(play.GetWorld().Filter<components::SimpleScaleAnimation>().Any());
}

}  // namespace
}  // namespace rebloom
