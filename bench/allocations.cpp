#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocationCount = 0;

}  // namespace

// The address sanitizer brings its own allocator, and its figures are of no interest.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
    ++allocationCount;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

namespace rebloom {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state(state), countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - countAtStart);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace rebloom
