#pragma once

#include <benchmark/benchmark.h>

#include "allocations/count_allocations.h"

namespace Korvel::Bench {

/// Runs `work` once per iteration, and reports how often an iteration allocated on average. First runs, not counted,
/// let buffers and pools grow to their working size. Gives the total.
template <class F>
long RunCountingAllocations(benchmark::State& state, F&& work, int warmUps = 1) {
    for (int i = 0; i < warmUps; ++i) work();
    long allocations = 0;
    for (auto _ : state) allocations += Testing::CountAllocations(work);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    return allocations;
}

/// As `RunCountingAllocations`, for work that must not allocate once warm: the result is marked as an error if it does.
template <class F>
void RunWithoutAllocating(benchmark::State& state, F&& work, int warmUps = 1) {
    if (RunCountingAllocations(state, work, warmUps) > 0) state.SkipWithError("It allocated, and must not.");
}

}  // namespace Korvel::Bench
