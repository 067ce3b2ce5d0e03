#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "allocations/count_allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/temporary_directory.h"
#include "engine/register_types.h"
#include "engine/scene/scene.h"

namespace Korvel::Testing {

using Korvel::TemporaryDirectory;

/// A fixture with a world of its own, the repo's assets and an empty data directory. A logged error that the test
/// doesn't take with `TakeErrors` fails it.
class WorldTest : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    explicit WorldTest(void (*registerTypes)(TypeRegistry&) = RegisterEngineTypes);
    ~WorldTest() override;

    static AssetStore& Assets() { return AssetStore::Current(); }
    const std::filesystem::path& DataDirectory() const { return _data.Path(); }

    void Step(int frames = 1, float frameTime = FrameTime);
    void RunFor(float seconds, float frameTime = FrameTime);
    /// Steps until `condition` holds; false if it still doesn't after `maxSeconds`.
    bool RunUntil(FunctionRef<bool()> condition, float maxSeconds = 30);

    /// Quits and starts a new world on the same data directory. Texts given to the old asset store are gone.
    void Restart();

    /// Loads an asset written in the test.
    template <class T>
    Ref<T> LoadText(std::string json) {
        return Assets().Load<T>(AddText(std::move(json)));
    }
    /// Instantiates a template written in the test; `T` may be a component on its root.
    template <class T = SceneObject>
    Ref<T> Spawn(std::string json, const Placement& placement = {}) {
        return Instantiate(LoadText<T>(std::move(json)), placement);
    }
    /// Supplies an asset under a new path, and returns that.
    std::string AddText(std::string json);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Every message so far, of any level.
    const std::vector<std::string>& Messages() const { return _messages; }

private:
    void StartWorld();

    void (*_registerTypes)(TypeRegistry&);
    TemporaryDirectory _data;
    std::vector<std::string> _errors;
    std::vector<std::string> _messages;
    Log::Subscription _subscription;
    std::unique_ptr<World> _world;
    int _textCount = 0;
};

}  // namespace Korvel::Testing
