/*
 * Measures the drawing of one crowded, artificial level, first as whole frames down to the
 * finished picture and then as the composing step alone. The level is put together from templates
 * that are reduced before they join the scene, and both benchmarks use the same set-up. One engine
 * frame runs before either loop, and the composing benchmark runs none after it.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/engine.h"

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/offscreen_renderer.h"
#include "tools/content/looks.h"

namespace rebloom {
namespace {

/// The largest level at its busiest, seen from as far as the camera goes.
class BusyLevel {
public:
    // The engine and the scene are declared further down but are initialized before this body
    // runs. Between them the order matters, because the scene is a reference taken from the
    // engine.
    BusyLevel() {
        for (const char* name : {"busy/ground", "game/light", "game/post_processing"}) {
            Add(name, Vec3(0.0f));
        }
        for (int i = 0; i < treeCount; ++i) {
            // The two kinds of oak alternate. The first 40 trees stand within 12 of the middle on
            // each axis, and the other 560 are spread over 64.
            Add(i % 2 == 0 ? "worksites/trees/oak" : "worksites/trees/dead_oak",
                Anywhere(i < treesInSight ? 12.0f : 64.0f));
        }
        for (int i = 0; i < heapCount; ++i) {
            // Three columns at x = -8, 0 and 8, and four rows at z = -12, -2, 8 and 18. For i = 7
            // this gives x = (1 - 1) * 8 = 0 and z = 2 * 10 - 12 = 8.
            Add("worksites/heaps/fallen_house", {(i % 3 - 1) * 8.0f, 0.0f, i / 3 * 10.0f - 12.0f});
        }
        for (int i = 0; i < peopleCount; ++i) {
            Animator& person = *Add("people/worker", Anywhere(5.0f)).GetComponent<Animator>();
            person.SetFloat("HorizontalSpeed", 3.0f);
        }
        AddCamera();
        AddInterface();
    }

    Engine engine{
        {.contentDirectories = {ProgramDirectory() / "fixtures", ProgramDirectory() / "content"}}};
    Scene& scene = engine.GetScene();

private:
    static constexpr int treeCount = 600;
    static constexpr int treesInSight = 40;
    static constexpr int heapCount = 12;

    static constexpr int peopleCount = 40;
    static constexpr float cameraDistance = 54.0f;  // the most that a large squad moves it to

    Vec3 Anywhere(float reach) {
        // Values in braces are evaluated from left to right, so x takes the first random number
        // and z the second.
        return {scene.random.Range(-reach, reach), 0.0f, scene.random.Range(-reach, reach)};
    }

    SceneObject& Add(std::string_view name, Vec3 position, SceneObject* parent = nullptr) {
        // The shared template stays untouched: a clone is reduced while it is still outside the
        // scene, and only then handed over. The returned reference is to an object that its new
        // parent owns.
        std::unique_ptr<SceneObject> copy = engine.GetContent().LoadTemplate(name)->Clone();
        KeepOnlyLooks(*copy);
        copy->SetLocalPosition(position);
        return (parent ? *parent : scene.Root()).Adopt(std::move(copy));
    }

    void AddInterface() {
        SceneObject& screen = scene.Create("Screen");
        screen.AddComponent<RectTransform>();
        screen.AddComponent<Canvas>();
        Add("ui/game_view", Vec3(0.0f), &screen);
    }

    void AddCamera() {
        SceneObject& rig = scene.Create("Camera");
        rig.AddComponent<Camera>();
        rig.SetEulerAngles({50.0f, 0.0f, 0.0f});
        // Moving back against its own view direction keeps the origin in the middle of the
        // picture, so the angles must be set first. At 50 degrees the camera ends up about 41 high
        // and 35 back.
        rig.SetPosition(-rig.Forward() * cameraDistance);
    }
};

/// A whole frame: animation, composing, and drawing until the last pixel is done.
void Busy(benchmark::State& state) {
    std::string error;
    // Opened before the level is built, so that a machine without a usable renderer skips the
    // benchmark without that work.
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    BusyLevel level;
    level.engine.RunFrame();
    // The first drawing is finished before the loop, so one-time preparation does not count as
    // part of a frame.
    DrawStats stats = renderer->Draw(level.scene);

    renderer->Finish();
    for (auto _ : state) {
        level.engine.RunFrame();
        stats = renderer->Draw(level.scene);
        // Waits for the drawing within the timing; otherwise work still under way would be missed
        // or would fall into the next iteration.
        renderer->Finish();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    // One frame per iteration, multiplied by the iterations and divided by the time: iterations of
    // 10 ms are reported as 100.
    state.counters["fps"] = {1.0, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(Busy)
    ->Name("Draw/Busy")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The share of that frame which stays on the processor when there is a graphics card.
void ComposeFrame(benchmark::State& state) {
    BusyLevel level;
    level.engine.RunFrame();
    // One object serves all iterations, so whatever storage it keeps can be used again.
    Frame frame;
    for (auto _ : state) {
        frame.Compose(level.scene);
    }
}
BENCHMARK(ComposeFrame)->Name("Draw/Compose")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rebloom
