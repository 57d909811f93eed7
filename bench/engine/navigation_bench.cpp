/*
 * Measures the building of the navigation mesh and the queries on it, in a generated town.
 * Building is timed from nothing, after one change and after none; the queries run on a mesh that
 * is built once beforehand.
 */
#include "bench/allocations.h"
#include "bench/town.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"

namespace rebloom {
namespace {

void FullBuild(benchmark::State& state) {
    Town town;
    for (auto _ : state) {
        auto& surface = town.level.AddComponent<NavMeshSurface>();
        surface.Build();
        // The surface is removed within the timing, so that the next iteration adds a new one and
        // cannot build on an earlier result.
        surface.DestroyComponent();
        town.scene.DestroyPending();
    }
}

/// Builds again after one obstacle has come or gone, or after nothing has.
void Rebuild(benchmark::State& state, bool withChange) {
    Town town;
    BoxCollider& obstacle = town.AddBox({8.0f, 0.0f, -24.0f}, Vec3(5.0f));
    auto& surface = town.level.AddComponent<NavMeshSurface>();
    // The first build is not timed; the loop measures only the builds that follow it.
    surface.Build();
    for (auto _ : state) {
        // With a change the obstacle flips each time: enabled gives true != true, so it goes, and
        // then false != true, so it returns. Without one, true != false keeps it enabled.
        obstacle.SetEnabled(obstacle.IsEnabled() != withChange);
        surface.Build();
    }
}

/// What one character asks in a frame, for a target up to `reach` away along each axis.
void SamplesAndPath(benchmark::State& state, float reach) {
    Town town;
    town.level.AddComponent<NavMeshSurface>().Build();
    const Navigation& navigation = town.scene.Get<Navigation>();
    AllocationCounter allocations(state);
    for (auto _ : state) {
        // Drawn from an area smaller by the reach on each side, so the target, which is offset by
        // up to the reach, still lies within the town.
        const Vec3 position = town.AnyOffset(Town::width * 0.5f - reach);
        const auto start = navigation.SamplePosition(position, 20.0f);
        const auto end = navigation.SamplePosition(position + town.AnyOffset(reach), 20.0f);
        benchmark::DoNotOptimize(navigation.CalculatePath(start.value(), end.value()));
    }
}

constexpr auto milliseconds = benchmark::kMillisecond;

// Processor time is summed over all threads of the process, while wall time decides how many
// iterations run.
BENCHMARK(FullBuild)
    ->Name("Navigation/FullBuild")
    ->Unit(milliseconds)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Rebuild, one, true)
    ->Name("Navigation/OneChange")
    ->Unit(milliseconds)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Rebuild, none, false)->Name("Navigation/NoChange")->Unit(milliseconds);
BENCHMARK_CAPTURE(SamplesAndPath, near, 15.0f)->Name("Navigation/SamplesAndPath");
BENCHMARK_CAPTURE(SamplesAndPath, far, 50.0f)->Name("Navigation/SamplesAndLongPath");

}  // namespace
}  // namespace rebloom
