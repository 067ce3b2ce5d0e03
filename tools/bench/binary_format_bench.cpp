/*
 * Times encoding a made-up save to bytes and decoding those bytes into a progress object, and
 * reports throughput, allocations and encoded size for both. Each benchmark prepares its input
 * before the timed loop, so building the save doesn't count towards the figures.
 */
#include "bench/allocations_counter.h"
#include "frame/progress/game_progress.h"
#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_object_data.h"

// The write and read rates of the binary format, on a save as large as a player's after many levels.

namespace Korvel::Bench {
namespace {

using Progress = HyperCasualSetup::GameProgress<HyperCasualSetup::LevelResult>;

constexpr int Levels = 300;

Progress PlayedSave() {
    Progress progress;
    // Each pass adds one result and one integer under its own key, gate_0 to gate_299, so the save
    // grows in step with Levels.
    for (int level = 0; level < Levels; ++level) {
        auto result = std::make_shared<HyperCasualSetup::LevelResult>();
        result->score = 10.5f * static_cast<float>(level);
        result->levelChallenge = level % 3;
        result->completed = true;
        progress.Set(Core::LevelId::FromWorldLevel(0, level), std::move(result));
        progress.SetInt(fmt::format("gate_{}", level), level);
    }
    progress.SetTotalScore(12345);
    progress.SetString("player", "runner");
    return progress;
}

void WriteSave(benchmark::State& state) {
    const Progress progress = PlayedSave();
    std::size_t size = 0;
    RunCountingAllocations(state, [&] { size = Serialization::BinaryObjectData::Of(progress).data.size(); });
    // The same save is encoded each time, so the last size stands for every iteration; the warm-up
    // run isn't among them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

void ReadSave(benchmark::State& state) {
    const Serialization::BinaryObjectData saved = Serialization::BinaryObjectData::Of(PlayedSave());
    auto& reader = Serialization::BinaryDeserializer::Instance();
    float total = 0;
    // Summing a decoded field gives each read a result that is used, and DoNotOptimize below keeps
    // the sum alive.
    RunCountingAllocations(state, [&] { total += reader.Deserialize<Progress>(saved).TotalScore(); });
    benchmark::DoNotOptimize(total);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.data.size()));
    state.counters["bytes"] = static_cast<double>(saved.data.size());
}

BENCHMARK(WriteSave);
BENCHMARK(ReadSave);

}  // namespace
}  // namespace Korvel::Bench
