#include "bench/allocations_counter.h"
#include "engine/core/world.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/pool.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "foundation/reuse/reusable_reference.h"
#include "level/model/base_component.h"

// Work that the game does many times a frame, which must allocate nothing once warm.

namespace Korvel::Bench {
namespace {

/// Answers each signal with what it was sent.
class Echo final : public Core::BaseComponent {
public:
    void Start(const InitArgs& /*args*/) override {}
    Value HandleInput(ILogicComponent* /*sender*/, int /*index*/, const Value& input) override { return input; }
};

/// Sends its output 0 to the echo's input 1.
class Sender final : public Core::WiredComponent {
public:
    Sender() { _connections.AddConnection({.input = 1, .output = 0, .target = 1}); }
    void Start(const InitArgs& /*args*/) override {}
};

void FireSignal(benchmark::State& state) {
    Sender sender;
    Echo echo;
    const auto piece = std::make_shared<Core::ComponentMap>();
    piece->Add(0, Ref<Core::BaseComponent>(&sender));
    piece->Add(1, Ref<Core::BaseComponent>(&echo));
    sender.Join({}, piece);
    echo.Join({}, piece);
    float total = 0;
    RunWithoutAllocating(state, [&] { total += sender.Fire(0, 1.0f).As<float>(); });
    benchmark::DoNotOptimize(total);
}

void ReusePooledItem(benchmark::State& state) {
    SceneObject& item = SceneObject::Create("item");
    SceneObject::Create("look", item.GetTransform());
    const Ref<Transform> parent = SceneObject::Create("parent").GetTransform();
    Pool<Transform> pool(item.GetTransform());
    pool.Recycle(pool.New(parent));
    RunWithoutAllocating(state, [&] { pool.Recycle(pool.New(parent)); });
    DestroyImmediately(parent->GetSceneObject());
    DestroyImmediately(item);
}

/// A bullet a frame at 120 frames a second, as the gun fires, each done at once: the cache sweeps up the finished ones
/// now and then, and must not make new copies once it has enough.
void SpawnReusableItem(benchmark::State& state) {
    constexpr float FrameTime = 1.0f / 120;
    SceneObject& bullet = SceneObject::Create("bullet");
    BasicReusableItem& item = bullet.AddComponent<BasicReusableItem>(
        [&](BasicReusableItem& added) { added.mainObject = SceneObject::Create("look", bullet.GetTransform()); });
    ReusableReference reference(item);
    const Ref<Transform> parent = SceneObject::Create("parent").GetTransform();
    const auto fire = [&] {
        reference.SpawnItem({}, parent)->StopImmediately();
        World::Current().Step(FrameTime);
    };
    RunWithoutAllocating(state, fire, static_cast<int>(1 / FrameTime));
    DestroyImmediately(parent->GetSceneObject());
    DestroyImmediately(bullet);
}

BENCHMARK(FireSignal);
BENCHMARK(ReusePooledItem);
BENCHMARK(SpawnReusableItem);

}  // namespace
}  // namespace Korvel::Bench
