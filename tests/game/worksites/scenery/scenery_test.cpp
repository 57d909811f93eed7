/*
 * Shows that the scenery changes with the experience points: areas shrink, and the ash effect
 * thins out, grows and rises. The changes run at a set speed during play, but are already complete
 * in a level entered with enough points. A last test covers overriding the vignette and restoring
 * it.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/vignette.h"
#include "game/core/experience/game_experience.h"
#include "game/worksites/scenery/area_probe.h"
#include "game/worksites/scenery/post_processing.h"
#include "tests/support/playground.h"

namespace rebloom {
namespace {

const char* const shrinkingLevel = R"({"template": "levels/flat", "children": [
    {"name": "Blight", "template": "worksites/areas/infection", "position": [15, 0, 0], "components": {
        "TextureArea": {"minExpPoints": 2, "maxExpPoints": 6, "endScale": [0, 1, 0], "scaleSpeed": 0.5}}},
    {"name": "Steady", "template": "worksites/areas/frost", "position": [-15, 0, 0], "components": {
        "TextureArea": {"minExpPoints": 2, "maxExpPoints": 2, "endScale": 3}}},
    {"name": "Ash", "template": "effects/ash", "components": {"ParticleArea": {"_particleSystem": ".",
        "_maxExpPoints": 8, "_startEmission": 40, "_endScale": 5, "_endPosition": [0, 2, 0],
        "_changeSpeed": 2}}}]})";

TEST(Scenery, FollowsExperienceAtItsOwnPace) {
    Playground play(shrinkingLevel);
    const auto size = [&](const char* name) { return play.Object(name).LocalScale().x; };
    const auto areasAt = [&](Vec3 point) {
        return AreaProbe().AreasUnder(play.GetGame(), point).size();
    };
    EXPECT_EQ(size("Blight"), 1.0f);
    // The point is 4 units from Blight's centre: inside it at full size, outside once it has
    // shrunk to half.
    EXPECT_EQ(areasAt({19.0f, 0.0f, 0.0f}), 1u);

    play->experience->additionalPoints = 4;
    play->experience->UpdateCurrentPointsAndLevel();
    play.Run(0.5s);
    // 4 points are halfway from 2 to 6, so the target scale is 0.5. At 0.5 a second, half a second
    // gets from 1 to 0.75.
    EXPECT_NEAR(size("Blight"), 0.75f, 0.02f);
    play.Run(1s);
    EXPECT_EQ(size("Blight"), 0.5f);
    // Its minimum and maximum are both 2, a range of zero width, and it keeps its size in spite of
    // an end scale of 3.
    EXPECT_EQ(size("Steady"), 1.0f);
    EXPECT_EQ(areasAt({19.0f, 0.0f, 0.0f}), 0u);

    const ParticleSystem& ash = play.Get<ParticleSystem>("Ash");
    // 4 of 8 points put the ash halfway: the rate from 40 to 20, the scale from 1 to 3 on its way
    // to 5, the height from 0 to 1.
    EXPECT_EQ(ash.rate, 20.0f);
    EXPECT_EQ(ash.shape.scale, Vec3(3.0f));
    EXPECT_EQ(ash.shape.position.y, 1.0f);
}

TEST(Scenery, ShowsItsEndStateAtOnceInALevelEnteredWithEnoughExperience) {
    Playground play(shrinkingLevel, {.sceneOverrides = R"({"Core": {"components": {
                                         "GameExperience": {"additionalPoints": 9}}}})",
                                     .waitsForLevel = false});
    ASSERT_TRUE(play.RunUntil([&] { return play.GetScene().Root().Find(".//Blight") != nullptr; }));
    play.RunFrames(2);

    // 9 points are beyond the maximum of 6. Shrinking at 0.5 a second would take two seconds, so a
    // scale of 0 after two frames means that it was set directly.
    EXPECT_EQ(play.Object("Blight").LocalScale().x, 0.0f);
    EXPECT_EQ(AreaProbe().AreasUnder(play.GetGame(), {16.0f, 0.0f, 0.0f}).size(), 0u);
}

TEST(PostProcessing, BringsTheAuthoredVignetteBack) {
    Playground play;
    PostProcessing& post = *play->postProcessing;
    const float authored = post.vignette->amount;
    ASSERT_GT(authored, 0.0f);

    post.SetVignette({.amount = 1.0f});
    EXPECT_EQ(post.vignette->amount, 1.0f);
    post.SetVignette(post.defaultVignette);
    EXPECT_EQ(post.vignette->amount, authored);
}

}  // namespace
}  // namespace rebloom
