/*
 * Measures the time and allocations of a frame in which 40 walkers converge on the middle of a
 * town. They are spawned once and run until packed together, and only then timed, so the figures
 * leave out the approach.
 */
#include "bench/allocations.h"
#include "bench/town.h"
#include "game/squad/walker/advanced_walker_controller.h"

namespace rebloom {
namespace {

/// One frame of 40 walkers, with their ground probes, that all press toward one point.
void CrowdedStep(benchmark::State& state) {
    Town town;
    const auto walker =
        town.engine.GetContent().LoadTemplate<AdvancedWalkerController>("squad/walker");
    std::vector<AdvancedWalkerController*> crowd(40);
    for (AdvancedWalkerController*& member : crowd) {
        member = &town.scene.Instantiate(walker, nullptr, town.AnyOffset(5.0f));
    }
    const auto step = [&] {
        for (AdvancedWalkerController* member : crowd) {
            // Set anew before each frame, because the way to the origin changes as a walker moves
            // or is pushed aside.
            member->SetManualVelocity(Normalized(Flat(-member->Position())));
        }
        town.RunFrames();
    };
    for (int settling = 0; settling < 200; ++settling) {
        step();
    }

    AllocationCounter allocations(state);
    for (auto _ : state) {
        step();
    }
}

BENCHMARK(CrowdedStep)->Name("Physics/CrowdedStep")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rebloom
