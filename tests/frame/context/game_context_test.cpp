/*
 * Boots a whole game around a custom context, then checks what the context does at start-up, which
 * level set it hands out and how it answers a reward claim. The context and its loading watcher
 * are named in the boot settings as text, so their types are registered before booting. Tests
 * reach the running game through the fixture, and each starts from a fresh boot.
 */
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "foundation/scheduling/async_operation_group.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup {
namespace {

/// A context whose level set can be swapped, as game code does for an event's levels.
class SwappingContext final : public GameContext {
public:
    // A null set here means that the authored levels are used again.
    void UseLevels(Ref<Core::ALevelSet> levels) { _modifiedLevelSet = std::move(levels); }
};

/// Hears of the start-up group before it starts.
struct LoadingWatcher : Component, ILoadingHandler {
    // Copies the values during the call, because the group's status changes once it starts.
    void HandleLoading(AsyncOperationGroup& group) override {
        operations = group.OperationCount();
        status = group.Status();
    }

    // Both starting values differ from what the test expects, so a handler that was not called
    // cannot pass unnoticed.
    int operations = -1;
    OperationStatus status = OperationStatus::Succeeded;
};

class GameContexts : public Testing::GameTest {
protected:
    void SetUp() override {
        Assets().Types().Add<SwappingContext>("SwappingContext").Add<LoadingWatcher>("LoadingWatcher");
        Boot({.contextType = "SwappingContext",
              .context = {{"targetFps", "90"}, {"initialLoadingHandler", R"(".")"}},
              .contextComponents = {{"LoadingWatcher", "{}"}}});
    }

    SwappingContext& Swapping() const { return *context.As<SwappingContext>(); }
};

TEST_F(GameContexts, StartUpSetsTheFrameRateAndShowsTheLoadingGroupBeforeItStarts) {
    EXPECT_EQ(World::Get<Application>().targetFrameRate, 90);
    const LoadingWatcher& watcher = *context->GetComponent<LoadingWatcher>();
    EXPECT_EQ(watcher.operations, 1);
    EXPECT_EQ(watcher.status, OperationStatus::None);

    bool heard = false;
    Game().GetMenuManagerSafe(Unbound([&](FlowController& flow) { heard = &flow == &Flow(); }));
    EXPECT_TRUE(heard) << "once the game has started, at once";
    // No remote values are set up, so the caller's own defaults come back.
    EXPECT_EQ(Game().RemoteConfig().GetInt("any", 7), 7);
    EXPECT_EQ(Game().RemoteConfig().Get("any", "none"), "none");
}

TEST_F(GameContexts, AnotherLevelSetStandsInWhileItExists) {
    const Ref<Core::ALevelSet> authored = Game().GetLevelData();
    const AsyncOperation load =
        Assets().LoadAsync(AddText(R"({"type": "LevelSet", "levels": {"3.0": "test/level0"}})"));
    load.CompleteNow();
    const Ref<Core::ALevelSet> other = load.Result<Core::ALevelSet>();
    Swapping().UseLevels(other);
    EXPECT_EQ(Game().GetLevelData(), other);
    Swapping().UseLevels(nullptr);
    EXPECT_EQ(Game().GetLevelData(), authored);

    Swapping().UseLevels(other);
    // The load was what kept the level set alive. Once it is released and unused assets are
    // unloaded, both the local reference and the one in the context read as empty, and the
    // authored set takes over without a call to UseLevels.
    load.Release();
    Assets().UnloadUnused();
    ASSERT_FALSE(other);
    EXPECT_EQ(Game().GetLevelData(), authored);
}

TEST_F(GameContexts, AClaimWithoutAdsFailsOnceAfterAMomentOfRealTime) {
    std::vector<ClaimResult> results;
    Game().ClaimReward("reward", Unbound([&](ClaimResult result) { results.push_back(result); }));
    EXPECT_TRUE(results.empty());
    // The claim still fails between 0.25 and 0.35 while game time stands still, so the wait counts
    // real time. The last run of 1 leaves room for a second result, which must not come.
    Time::SetScale(0);
    RunFor(0.25f);
    EXPECT_TRUE(results.empty());
    RunFor(0.1f);
    RunFor(1);
    EXPECT_THAT(results, testing::ElementsAre(ClaimResult::Failed));
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
