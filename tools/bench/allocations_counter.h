#pragma once

#include <benchmark/benchmark.h>

#include "allocations/count_allocations.h"

namespace Korvel::Bench {

/// Runs `work` once per iteration, and reports how often an iteration allocated on average. A first run, not counted,
/// lets buffers grow to their working size.
template <class F>
void RunCountingAllocations(benchmark::State& state, F&& work) {
    work();
    long allocations = 0;
    for (auto _ : state) allocations += Testing::CountAllocations(work);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

}  // namespace Korvel::Bench
