#include "engine/scene/scene.h"
#include "fuzz/fuzz_world.h"

// Loads any text as an asset of the game, and places it if it is a template. Bad text may throw; nothing may crash,
// hang or grow without bound. Each input has a world of its own, so that nothing of one reaches the next.

using namespace Korvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::unique_ptr<World> world = Fuzz::MakeGameWorld();
    AssetStore& assets = AssetStore::Current();
    assets.AddText("fuzz", std::string(reinterpret_cast<const char*>(data), size));
    try {
        const Ref<Object> asset = assets.Load("fuzz");
        if (const Ref<SceneObject> original = asset.As<SceneObject>()) DestroyImmediately(Instantiate(*original));
    } catch (const std::exception&) {
    }
    return 0;
}
