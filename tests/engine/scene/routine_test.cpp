/*
 * Checks in which frame a coroutine started on a component resumes, and what ends it. The
 * fixture's routines log frame numbers or blend values, and the tests compare those lists after
 * running frames of 1/16 s, a length that adds up exactly in floating point.
 */
#include <gmock/gmock.h>

#include "engine/scene/component.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

class RoutineHost : public Component {};
REGISTER_COMPONENT(RoutineHost);

struct Routines : testing::Test {
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            scene.RunFrame(1.0f / 16.0f);
        }
    }
    void Mark() { marks.push_back(scene.time.frame); }

    Routine markAfter(int frames) {
        co_await Frames(frames);
        Mark();
    }

    // The unused parameter lives in the coroutine's own storage, so its use count shows when that
    // is released.
    Routine markEveryFrame(std::shared_ptr<int> /*held*/) {
        for (;;) {
            co_await markAfter(1);
        }
    }

    Routine waitInEveryWay() {
        Mark();
        co_await markAfter(2);
        co_await Seconds(0.25f);
        Mark();
        co_await Until([&] { return scene.time.frame == 9; });
        Mark();
        co_await host.StartRoutine(markAfter(1));
        Mark();
    }

    Routine waitOn(Clock clock) {
        co_await Over(
            0.1f, [&](float t) { blends.push_back(t); }, clock);
    }

    Routine destroyOwner() {
        co_await Frames(1);
        host.Object().Destroy();
        co_await markAfter(1);
    }

    Scene scene;
    RoutineHost& host = scene.Create("host").AddComponent<RoutineHost>();
    std::vector<int64_t> marks;
    std::vector<float> blends;
};

TEST_F(Routines, StartAtOnceAndWaitForWhatTheyName) {
    const RoutineHandle handle = host.StartRoutine(waitInEveryWay());
    RunFrames(12);
    // The 0.25 s take four frames, from 2 to 6. A routine awaited directly lets its caller go on
    // in the same frame, but one awaited by handle marks 10 and its caller goes on at 11.
    EXPECT_THAT(marks, ElementsAre(0, 2, 6, 9, 10, 11));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, AreNotResumedInTheFrameThatStartedThem) {
    scene.BeginFrame(Time::step);
    host.StartRoutine(markAfter(1));
    // The routine began in this same frame 1, so this call must not count towards its wait.
    scene.ResumeRoutines();
    RunFrames(1);
    EXPECT_THAT(marks, ElementsAre(2));
}

TEST_F(Routines, OnlyUnscaledWaitsGoOnDuringAPause) {
    scene.time.scale = 0.0f;
    const RoutineHandle scaled = host.StartRoutine(waitOn(Clock::Scaled));
    RunFrames(5);
    EXPECT_TRUE(scaled.IsRunning());

    host.StopAllRoutines();
    blends.clear();
    host.StartRoutine(waitOn(Clock::Unscaled));
    RunFrames(5);
    // One frame is 0.0625 / 0.1 = 0.625 of the way; the second would be 1.25 and is held at 1.
    EXPECT_THAT(blends, ElementsAre(0.0f, 0.625f, 1.0f));
}

TEST_F(Routines, EndByHandleOrWithTheirOwnerAndReleaseTheirLocals) {
    const auto held = std::make_shared<int>();
    RoutineHandle stopped = host.StartRoutine(markEveryFrame(held));
    RunFrames(1);
    stopped.Stop();
    RunFrames(1);
    stopped.Stop();

    host.StartRoutine(markEveryFrame(held));
    host.StartRoutine(destroyOwner());
    RunFrames(5);
    // The second run starts in frame 2 and marks 3, the frame in which destroyOwner ends them
    // both.
    EXPECT_THAT(marks, ElementsAre(1, 3));
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace rebloom
