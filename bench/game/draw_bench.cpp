#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/offscreen_renderer.h"

namespace rebloom {
namespace {

/// The largest level at its busiest, seen from as far as the camera goes.
class BusyLevel {
public:
    BusyLevel() {
        for (const char* name : {"busy/ground", "game/light", "game/post_processing"}) {
            Add(name, Vec3(0.0f));
        }
        for (int i = 0; i < treeCount; ++i) {
            Add("busy/tree", Anywhere(i < treesInSight ? 12.0f : 64.0f));
        }
        for (int i = 0; i < heapCount; ++i) {
            AddHeap({(i % 3 - 1) * 7.0f, 0.0f, i / 3 * 9.0f - 8.0f});
        }
        for (int i = 0; i < peopleCount; ++i) {
            Animator& person = *Add("people/worker", Anywhere(5.0f)).GetComponent<Animator>();
            person.SetFloat("HorizontalSpeed", 3.0f);
        }
        AddCamera();
    }

    Engine engine{
        {.contentDirectories = {ProgramDirectory() / "fixtures", ProgramDirectory() / "content"}}};
    Scene& scene = engine.GetScene();

private:
    static constexpr int treeCount = 600;
    static constexpr int treesInSight = 40;
    static constexpr int heapCount = 12;
    static constexpr int piecesInHeap = 30;
    static constexpr int peopleCount = 40;
    static constexpr float cameraDistance = 51.0f;

    Vec3 Anywhere(float reach) {
        return {scene.random.Range(-reach, reach), 0.0f, scene.random.Range(-reach, reach)};
    }

    SceneObject& Add(std::string_view name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& object = scene.Instantiate(engine.GetContent().LoadTemplate(name), parent);
        object.SetLocalPosition(position);
        return object;
    }

    void AddHeap(Vec3 position) {
        SceneObject& heap = scene.Create("Heap");
        heap.SetPosition(position);
        heap.AddComponent<BlobShadow>();
        for (int i = 0; i < piecesInHeap; ++i) {
            const float rise = static_cast<float>(i) / piecesInHeap;
            Add("busy/piece", Anywhere(2.0f - rise) + axis::up * rise, &heap)
                .SetLocalYaw(i * 47.0f);
        }
    }

    void AddCamera() {
        SceneObject& rig = scene.Create("Camera");
        rig.AddComponent<Camera>();
        rig.SetEulerAngles({50.0f, 0.0f, 0.0f});
        rig.SetPosition(-rig.Forward() * cameraDistance);
    }
};

/// A whole frame: animation, composing, and drawing until the last pixel is done.
void Busy(benchmark::State& state) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    BusyLevel level;
    level.engine.RunFrame();
    DrawStats stats = renderer->Draw(level.scene);
    if (getenv("SHOT"))
        SavePng(renderer->ReadPixels(), getenv("SHOT"));
    renderer->Finish();
    for (auto _ : state) {
        level.engine.RunFrame();
        stats = renderer->Draw(level.scene);
        renderer->Finish();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["fps"] = {1.0, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(Busy)
    ->Name("Draw/Busy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// The share of that frame which stays on the processor when there is a graphics card.
void ComposeFrame(benchmark::State& state) {
    BusyLevel level;
    level.engine.RunFrame();
    Frame frame;
    for (auto _ : state) {
        frame.Compose(level.scene);
    }
}
BENCHMARK(ComposeFrame)->Name("Draw/Compose")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rebloom
