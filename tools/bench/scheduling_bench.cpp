#include <functional>
#include <vector>

#include "bench/allocations_counter.h"
#include "foundation/scheduling/action_manager.h"
#include "foundation/scheduling/routine_manager.h"

// A tick of N endless entries on each scheduler, next to a plain loop over as many std::functions doing the same work.
// The schedulers' callbacks are bound to an owner, as the game's are.

namespace Korvel::Bench {
namespace {

constexpr float FrameTime = 1.0f / 120;

void PlainFunctions(benchmark::State& state) {
    float total = 0;
    std::vector<std::function<void(float)>> calls;
    calls.reserve(static_cast<std::size_t>(state.range(0)));
    for (int i = 0; i < state.range(0); ++i) calls.emplace_back([&total](float time) { total += time; });
    RunCountingAllocations(state, [&] {
        for (const auto& call : calls) call(FrameTime);
    });
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}

void ActionManagerTick(benchmark::State& state) {
    float total = 0;
    ActionManager actions;
    const Object owner;
    for (int i = 0; i < state.range(0); ++i) actions.DoRoutine(Bind(&owner, [&total](float time) { total += time; }));
    RunWithoutAllocating(state, [&] { actions.Update(FrameTime); });
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}

void RoutineManagerTick(benchmark::State& state) {
    float total = 0;
    RoutineManager routines;
    const Object owner;
    for (int i = 0; i < state.range(0); ++i) {
        routines.DoRoutine(Bind(&owner, [&total](float progress) { total += progress; }));
    }
    RunWithoutAllocating(state, [&] { routines.Update(FrameTime); });
    benchmark::DoNotOptimize(total);
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity(benchmark::oN);
}

BENCHMARK(PlainFunctions)->Apply(Sizes);
BENCHMARK(ActionManagerTick)->Apply(Sizes);
BENCHMARK(RoutineManagerTick)->Apply(Sizes);

}  // namespace
}  // namespace Korvel::Bench
