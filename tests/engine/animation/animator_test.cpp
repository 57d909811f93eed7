/*
 * Plays one small puppet through its animator and reads the outcome from the scene: where the arm
 * is, which fields have changed and how often an event has called `Knock`. The tests set
 * parameters, layer weights or a state, run frames, and then compare. A frame lasts 0.02 s, so 50
 * frames make a second, and the expected counts and half-finished fades follow from that. The last
 * test needs no puppet and feeds faulty controllers to the content loader.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/scene/calls.h"
#include "tests/support/yard.h"

namespace rebloom {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Stands in for a game component: tracks write its listed fields, and clip events call its
// operation. `knocks` is not among `FIELDS`, so neither content nor a track reaches it, and it
// changes through `Knock` alone.
class Puppeteer : public Component {
public:
    float progress = 0.0f;
    Color tint = colors::black;
    int knocks = 0;

    FIELDS(progress, tint)

    void Knock() { ++knocks; }
};
REGISTER_COMPONENT(Puppeteer);
REGISTER_OPERATION(Puppeteer, Knock);

// The lower layer moves the arm by states and transitions. The upper layer has a single state and
// a mask, which lets through the arm and the root's own fields (the empty path) but not the leg,
// although the clip has a track for it.
constexpr const char* puppet = R"({
  "components": {"Puppeteer": {}, "Animator": {"controller": {
    "floats": {"Speed": 0, "Pace": 1}, "bools": {"Resting": false}, "triggers": ["Hop"],
    "layers": [
      {"start": "Move", "states": {
        "Move": {"blendBy": "Speed", "speedBy": "Pace", "blend": [
          {"at": 0, "clip": {"loop": true, "tracks": {"Arm.move": [0, 0, 0]}}},
          {"at": 4, "clip": {"length": 0.5, "loop": true, "tracks": {"Arm.move": [8, 0, 0]},
                             "events": [{"at": 0.5, "operation": "Knock"}]}}]},
        "Rest": {"clip": {"tracks": {"Arm.move": [-10, 0, 0]}}},
        "Hop": {"clip": {"length": 0.2}},
        "Sway": {"clip": {"loop": true, "tracks": {"Arm.move": [[0.25, 1], [0.75, -1]]}}}},
       "transitions": [
        {"from": ["Rest"], "to": "Move", "when": ["!Resting"], "fade": 0.2},
        {"to": "Hop", "when": ["Hop", "Speed < 2"], "fade": 0},
        {"from": ["Hop"], "to": "Move", "atEnd": true, "fade": 0}]},
      {"mask": ["Arm", ""], "states": {"Work": {"clip": {
        "events": [{"at": 0.3, "operation": "Knock"}],
        "tracks": {
          "Arm.move": {"straight": [[0, 0, 0, 0], [1, 4, 0, 0]]},
          "Arm.turn": [0, 90, 0],
          "Leg.scale": [2],
          ".Puppeteer.progress": {"straight": [[0, 0], [1, 1]]},
          ".Puppeteer.tint": [[0, "#000000"], [1, "#ff0000"]]}}}}}]}}},
  "children": [
    {"name": "Body", "children": [{"name": "Arm", "position": [0, 1, 0]}]}, {"name": "Leg"}]})";

// The order matters: `Yard` is a base and so exists before the puppet is added, and the other
// references are looked up from `root`, which must therefore stay first.
struct Animators : testing::Test, Yard {
    float Reach() const { return arm.LocalPosition().x; }

    SceneObject& root = AddFromText(puppet);
    SceneObject& arm = *root.Find("Body/Arm");
    Animator& animator = *root.GetComponent<Animator>();
    Puppeteer& puppeteer = *root.GetComponent<Puppeteer>();
};

TEST_F(Animators, BlendByAParameterFromTheRestPose) {
    // The blend runs from 0 at speed 0 to 8 at speed 4, so speed 1 gives 8 * 1/4 = 2, while -1 and
    // 9 are held at the ends. The arm keeps its own height of 1, since tracks are added to the
    // rest pose.
    for (const auto& [speed, reach] : {std::pair{-1.0f, 0.0f}, {1.0f, 2.0f}, {9.0f, 8.0f}}) {
        animator.SetFloat("Speed", speed);
        RunFrames();
        EXPECT_EQ(arm.LocalPosition(), Vec3(reach, 1.0f, 0.0f)) << speed;
    }
}

TEST_F(Animators, RaiseALoopsEventOnceInEachRunOnScaledTime) {
    animator.SetFloat("Speed", 4.0f);
    RunFrames(50);
    // One second holds two runs of the 0.5 s clip. The event sits at the very end of it, where a
    // loop could easily drop it or raise it twice.
    EXPECT_EQ(puppeteer.knocks, 2);

    animator.SetFloat("Pace", 2.0f);
    RunFrames(50 * 30);
    // Pace 2 fits four runs into each of the 30 seconds. Over so many runs a small error at the
    // seam would add up and show.
    EXPECT_EQ(puppeteer.knocks, 2 + 4 * 30);

    scene.time.scale = 0.0f;
    RunFrames(50);
    EXPECT_EQ(puppeteer.knocks, 2 + 4 * 30);
}

TEST_F(Animators, ShowAScrubbedStateAtExactlyItsTime) {
    animator.SetLayerWeight(1, 1.0f);
    for (const float time : {0.0f, 0.25f, 0.5f, 0.5f, 1.0f, 1.5f, 0.1f}) {
        animator.Play("Work", 1, time);
        RunFrames();
        EXPECT_NEAR(puppeteer.progress, Clamp01(time), 1e-6f);
    }
    // The event lies at 0.3 s, and going from 0.25 to 0.5 passes it once. The leap back from 1.5
    // to 0.1 passes it too, but must not raise it.
    EXPECT_EQ(puppeteer.knocks, 1);

    // Left alone, the state plays on from 0.1 s for 1.2 s, passes its last key at 1 s and stays
    // there.
    RunFrames(60);
    EXPECT_EQ(puppeteer.progress, 1.0f);
    EXPECT_EQ(puppeteer.tint, Color({1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(Animators, LayALayerOverThoseBeneathByItsWeightAndMask) {
    struct Case {
        float baseWeight;
        float workWeight;
        float reach;
        float yaw;
    };
    // Ends at rest, and then shows again.
    const Case cases[] = {{1.0f, 0.25f, 7.0f, 22.5f}, {1.0f, 1.0f, 4.0f, 90.0f},
                          {1.0f, 0.0f, 8.0f, 0.0f},   {0.0f, 1.0f, 4.0f, 90.0f},
                          {0.0f, 0.0f, 0.0f, 0.0f},   {1.0f, 0.0f, 8.0f, 0.0f}};
    animator.SetFloat("Speed", 4.0f);
    animator.Play("Work", 1, 1.0f);
    for (const auto& [baseWeight, workWeight, reach, yaw] : cases) {
        animator.SetLayerWeight(0, baseWeight);
        animator.SetLayerWeight(1, workWeight);
        RunFrames();
        EXPECT_FLOAT_EQ(Reach(), reach) << baseWeight << ", " << workWeight;
        EXPECT_NEAR(YawOf(arm.Forward()), yaw, 0.01f) << baseWeight << ", " << workWeight;
        EXPECT_EQ(arm.LocalPosition().y, 1.0f);
        // The mask leaves the leg out, so the track that would double its scale has no effect.
        EXPECT_EQ(root.Find("Leg")->LocalScale(), Vec3(1.0f));
    }
}

TEST_F(Animators, HoldAPoseUntilItsConditionFallsAndThenFade) {
    animator.SetBool("Resting", true);
    animator.Play("Rest");
    RunFrames(100);
    EXPECT_FLOAT_EQ(Reach(), -10.0f);

    animator.SetBool("Resting", false);
    RunFrames(6);
    // The first frame takes the transition and the next five cover 0.1 s of the 0.2 s fade, so the
    // arm is halfway between -10 and 0.
    EXPECT_NEAR(Reach(), -5.0f, 0.01f);
    RunFrames(6);
    EXPECT_FLOAT_EQ(Reach(), 0.0f);
}

TEST_F(Animators, KeepATriggerUntilATransitionUsesItUp) {
    animator.SetFloat("Speed", 3.0f);
    animator.SetTrigger("Hop");
    RunFrames(5);
    // The trigger is set, but speed 3 fails the other condition, so it has to wait.
    EXPECT_TRUE(animator.IsPlaying("Move"));

    animator.SetFloat("Speed", 1.0f);
    RunFrames(9);
    EXPECT_TRUE(animator.IsPlaying("Hop"));
    // The hop lasts ten frames. Had the trigger survived it, the puppet would hop again at once
    // and not be found in `Move`.
    RunFrames(5);
    EXPECT_TRUE(animator.IsPlaying("Move"));
}

TEST_F(Animators, RunALoopFromItsLastKeyIntoItsFirst) {
    // Between the key of -1 at 0.75 and that of 1 at 1.25, which is 0.25 in the next run, the
    // middle is 0 at the seam. Both sides of the seam must agree on it.
    for (const auto& [time, reach] : {std::pair{0.0f, 0.0f}, {1.25f, 1.0f}, {0.9999f, 0.0f}}) {
        animator.Play("Sway", 0, time);
        RunFrames();
        EXPECT_NEAR(Reach(), reach, 0.01f) << time;
    }
}

TEST_F(Animators, ShrugOffBadCallsAndLostBones) {
    const LogCapture log;
    arm.Destroy();
    animator.SetFloat("Speed", 4.0f);
    for (int frame = 0; frame < 3; ++frame) {
        animator.Play("Fly", 0, 0.5f);
        animator.SetLayerWeight(7, 1.0f);
        animator.SetFloat("Pace", NAN);
        animator.SetFloat("Altitude", 1.0f);
        RunFrames(10);
    }
    // Thirty frames last 0.6 s and pass the event at 0.5 s once, so neither the unknown state nor
    // the NaN has disturbed the clip's time.
    EXPECT_EQ(puppeteer.knocks, 1);
    // The same bad calls come three times over, and still leave a single warning.
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
}

TEST(AnimationContent, ReportsWhatCannotPlay) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("states": {"A": {}})", "clip: is missing"},
        {R"("start": "B")", "no state \"B\""},
        {R"("states": {"A": {"clip": {}, "speedBy": "Pace"}})", "no parameter \"Pace\""},
        {R"("states": {"A": {"clip": {"length": 0}}})", "length"},
        {R"("states": {"A": {"clip": {"tracks": {"Tail.turn": [1]}}}})", "Tail.turn"},
        {R"("states": {"A": {"clip": {"tracks": {".turn": [[0.5, 1], [0.2, 1]]}}}})", "rising"},
        {R"("states": {"A": {"clip": {}}}, "transitions": [{"to": "A", "when": ["X = 1"]}])",
         "is no condition"},
    };
    // A new yard for each case keeps the errors of one from satisfying the next.
    for (const auto& [layer, error] : cases) {
        Yard yard;
        yard.AddFromText(R"({"components": {"Animator": {"controller": {"layers": [{)" +
                         std::string(layer) + "}]}}}}");
        yard.RunFrames();
        EXPECT_THAT(yard.engine.GetContent().Errors(), Contains(HasSubstr(error)));
    }
}

}  // namespace
}  // namespace rebloom
