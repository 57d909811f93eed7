#include <benchmark/benchmark.h>

#include "bench/town.h"

namespace rebloom {
namespace {

/// A level's colliders entering the simulation and leaving it again.
void LoadAndUnload(benchmark::State& state) {
    Town town;
    for (int rubble = 0; rubble < 600; ++rubble) {
        town.AddBox(town.AnyPlace(), Vec3(1.0f));
    }
    for (auto _ : state) {
        town.level.SetActive(true);
        town.physics.Step();
        town.level.SetActive(false);
    }
}

BENCHMARK(LoadAndUnload)->Name("Physics/LoadAndUnload")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rebloom
