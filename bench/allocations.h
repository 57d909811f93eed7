#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace rebloom {

/// Reports the heap allocations of this thread, from its construction to its end, as the counter
/// "allocations" per iteration. Construct it right before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& state;
    int64_t countAtStart;
};

}  // namespace rebloom
