#include "bench/allocations_counter.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

// The cost of cloning the game's templates: a copy is made and destroyed at once, as a spawner and the end of a level
// do.

namespace Korvel::Bench {
namespace {

void CloneTemplate(benchmark::State& state, const char* path) {
    const Ref<SceneObject> original = AssetStore::Current().Load<SceneObject>(path);
    const int objectsBefore = Scene::Current().ObjectCount();
    int objects = 0;
    RunCountingAllocations(state, [&] {
        SceneObject& copy = Instantiate(*original);
        objects = Scene::Current().ObjectCount() - objectsBefore;
        DestroyImmediately(copy);
    });
    state.counters["objects"] = objects;
}

BENCHMARK_CAPTURE(CloneTemplate, runner, "runner/runner");
BENCHMARK_CAPTURE(CloneTemplate, road, "road/straight");

}  // namespace
}  // namespace Korvel::Bench
