#include <ctime>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include "bench/game/campaign.h"
#include "engine/render/offscreen_renderer.h"
#include "game/core/game.h"
#include "game/flow/location/locations.h"
#include "game/squad/characters/characters.h"

namespace rebloom {
namespace {

double MillisecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Of some work, in milliseconds.
struct Cost {
    double wall = 0.0;
    double cpu = 0.0;
};

Cost CostOf(clockid_t cpuClock, auto work) {
    const Cost start{MillisecondsOf(CLOCK_MONOTONIC), MillisecondsOf(cpuClock)};
    work();
    return {MillisecondsOf(CLOCK_MONOTONIC) - start.wall, MillisecondsOf(cpuClock) - start.cpu};
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// The longest frame of play in the whole campaign, with its autosaves, plots and perks.
void LongestFrame(benchmark::State& state) {
    Campaign campaign;
    // As in real play, no frame waits for background work.
    campaign.GetEngine().GetScene().time.isFixedClock = false;
    Cost longest;
    double total = 0.0;
    int frames = 0;
    const auto timeFrame = [&] {
        const Cost cost = CostOf(CLOCK_THREAD_CPUTIME_ID, [&] { campaign.RunFrames(1); });
        longest = {std::max(longest.wall, cost.wall), std::max(longest.cpu, cost.cpu)};
        total += cost.wall;
        ++frames;
    };
    for (auto _ : state) {
        if (!campaign.PlayThrough(timeFrame)) {
            state.SkipWithError("the bot did not win");
        }
        state.SetIterationTime(longest.wall / 1e3);
    }
    state.counters["longestCpuMs"] = longest.cpu;
    state.counters["meanMs"] = total / frames;
    state.counters["frames"] = frames;
    state.counters["peakMB"] = PeakMegabytes();
}

/// The slowest of the views that the campaign shows at every half minute, each as whole frames.
void SlowestView(benchmark::State& state) {
    constexpr int framesBetweenViews = 1500;
    constexpr int framesOfAView = 5;
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    Campaign campaign;
    DrawStats stats;
    const auto drawFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            campaign.RunFrames(1);
            stats = renderer->Draw(campaign.GetEngine().GetScene());
            renderer->Finish();
        }
    };

    Cost slowest;
    DrawStats most;
    const auto runFrame = [&] {
        if (campaign.GetGame().GetTime().frame % framesBetweenViews != 0) {
            return campaign.RunFrames(1);
        }
        drawFrames(1);  // catches up with the pictures and letters that are new since the last
        const Cost cost = CostOf(CLOCK_PROCESS_CPUTIME_ID, [&] { drawFrames(framesOfAView); });
        slowest = {std::max(slowest.wall, cost.wall / framesOfAView),
                   std::max(slowest.cpu, cost.cpu / framesOfAView)};
        most = {std::max(most.drawCalls, stats.drawCalls),
                std::max(most.triangles, stats.triangles)};
    };
    for (auto _ : state) {
        if (!campaign.PlayThrough(runFrame)) {
            state.SkipWithError("the bot did not win");
        }
        state.SetIterationTime(slowest.wall / 1e3);
    }
    state.counters["fps"] = 1e3 / slowest.wall;
    state.counters["cpuMs"] = slowest.cpu;
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

/// The largest level, with its navigation mesh.
void LoadLevel(benchmark::State& state) {
    Campaign campaign;
    campaign.Enter(campaign.LargestLevel());
    Game& game = campaign.GetGame();
    game.characters->UnloadPlayer();
    for (auto _ : state) {
        state.PauseTiming();
        game.locations->UnloadLocation();
        game.GetScene().DestroyPending();
        state.ResumeTiming();
        game.locations->LoadLocation();
    }
}

/// Round and round the levels. The heap's growth counts from when each has been entered both afresh
/// and from its save. The figures are the process's: run it by itself.
void SwitchLevels(benchmark::State& state) {
    Campaign campaign;
    const auto goRound = [&] {
        for (Level* level : campaign.Levels()) {
            campaign.Enter(*level);
        }
    };
    goRound();
    goRound();
    const double heapAtStart = HeapMegabytes();
    for (auto _ : state) {
        goRound();
    }
    state.counters["switches"] = state.iterations() * campaign.Levels().size();
    state.counters["grownMB"] = HeapMegabytes() - heapAtStart;
    state.counters["peakMB"] = PeakMegabytes();
}

void OnePlayThrough(benchmark::internal::Benchmark* play) {
    play->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(LongestFrame)->Name("Frame/Longest")->Apply(OnePlayThrough);
BENCHMARK(SlowestView)->Name("Draw/SlowestView")->Apply(OnePlayThrough);
BENCHMARK(LoadLevel)
    ->Name("Level/Load")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(SwitchLevels)->Name("Level/Switches")->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rebloom
