/*
 * Measures the interface in two separate steps, input with layout and then painting, over the same
 * price list. Each benchmark builds its own engine, lets the shared helper fill the scene, and
 * then calls the canvases directly, so no engine frame runs inside the timed loops.
 */
#include "bench/allocations.h"
#include "engine/base/files.h"
#include "engine/canvas/canvases.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/window/input.h"

namespace rebloom {
namespace {

/// Sixty labelled icons in nested layouts: more than any screen of the game shows at once.
Canvases& ShowPriceList(Engine& engine) {
    Content& content = engine.GetContent();
    content.AddFile(
        "prices.json",
        R"({"components": {"RectTransform": {}, "Canvas": {}, "Grid": {"columns": 5}}})");
    Scene& scene = engine.GetScene();
    SceneObject& grid = scene.Instantiate(content.LoadTemplate("prices"));
    // Each price becomes a child of the grid, so sixty of them in five columns make twelve rows.
    for (int i = 0; i < 60; ++i) {
        scene.Instantiate(content.LoadTemplate("ui/kit/price"), &grid);
    }
    // The list goes through one full frame before it is measured. The returned reference belongs
    // to the engine's scene, so the engine must outlive it.
    engine.RunFrame();
    return scene.Get<Canvases>();
}

void StillLayout(benchmark::State& state) {
    Engine engine({.contentDirectories = {ProgramDirectory() / "content"}});
    Canvases& canvases = ShowPriceList(engine);
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        canvases.DispatchInput();
        canvases.Arrange();
    }
}
BENCHMARK(StillLayout)->Name("Canvas/StillLayout")->Unit(benchmark::kMicrosecond);

void Paint(benchmark::State& state) {
    Engine engine({.contentDirectories = {ProgramDirectory() / "content"}});
    Canvases& canvases = ShowPriceList(engine);
    const View view({}, Yaw(0.0f), {}, Input::defaultScreenSize);
    DrawList world;
    DrawList screen;
    // An unmeasured first painting, so that what is done only once stays out of the figures.
    canvases.Paint({view, world, screen});
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // Without this the batches of every iteration would pile up in the list, and the count
        // below would cover more than one painting.
        screen.Clear();
        canvases.Paint({view, world, screen});
    }
    state.counters["drawCalls"] = static_cast<double>(screen.Batches().size());
}
BENCHMARK(Paint)->Name("Canvas/Paint")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rebloom
