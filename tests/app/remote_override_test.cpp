// The shipped game with its debug menu: a configuration fetched from a server changes how the next run's levels end.

#include "app/runtime.h"
#include "devtools/debug_menu/debug_menu.h"
#include "devtools/debug_menu/debug_menu_remote_override.h"
#include "engine/core/log.h"
#include "engine/core/temporary_directory.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/shooter/level_end/end_piece_spawner_component.h"
#include "game/shooter/level_end/level_end_component.h"
#include "support/finger.h"
#include "support/local_web_server.h"

namespace Korvel::App {
namespace {

using Testing::LocalWebServer;

/// How the running level ends, as the pieces it spawned show it.
struct LevelEnd {
    int treasureRuns = 0;  ///< The default end: a field of money with a chest.
    int wallRows = 0;      ///< The classic end: rows of walls to shoot through.
    bool batteryWalls = false;
};

class ShippedRemoteOverride : public testing::Test {
protected:
    /// Steps the game until `condition` holds; false once a while of real time has passed, for answers from the
    /// network, or many frames of game time.
    static bool StepUntil(Runtime& runtime, FunctionRef<bool()> condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int frame = 0; !condition(); ++frame) {
            if (frame > 60 * 60 || std::chrono::steady_clock::now() > giveUp) return false;
            runtime.Step(1.0f / 60);
        }
        return true;
    }

    /// The level in play, once its components have started.
    static Ref<HyperCasualSetup::BaseLevelPlayer> StartedLevel() {
        const Ref context = Scene::FindComponent<HyperCasualSetup::AGameContext>();
        const Ref flow = context ? context->GetMenuManager().As<HyperCasualSetup::FlowController>() : nullptr;
        const Ref player = flow ? flow->CurrentPlayer() : nullptr;
        return player && player->IsLevelStarted() ? player : nullptr;
    }

    static LevelEnd EndOf(const Core::LevelPlayer& level) {
        LevelEnd end;
        end.treasureRuns = static_cast<int>(level.AllComponentsOfType<Shooter::LevelEndComponentData>().size());
        end.wallRows = static_cast<int>(level.AllComponentsOfType<Runner::RunnerEndSequenceComponentData>().size());
        const auto spawners = level.AllComponentsOfType<Shooter::EndPieceSpawnerComponentData>();
        end.batteryWalls = !spawners.empty() && spawners.front()->IsClassicBattery;
        return end;
    }

    /// Starts the game, and returns how its first level ends.
    LevelEnd Boot(Runtime& runtime) {
        errors = Log::Listen([this](const LogEntry& entry) {
            if (entry.level == LogLevel::Error) errorCount.fetch_add(1);
        });
        runtime.Start();
        EXPECT_TRUE(StepUntil(runtime, [] { return bool(StartedLevel()); })) << "No level started.";
        return StartedLevel() ? EndOf(*StartedLevel()) : LevelEnd{};
    }

    const LocalWebServer server{{{"/names", {R"(["walls"])"}}, {"/sets/walls", {R"({"DefaultLevelEnd": 2})"}}}};
    const TemporaryDirectory data;
    const Options options{.dataDirectory = data.Path(), .assets = "assets"};
    std::atomic<int> errorCount = 0;
    Log::Subscription errors;
};

TEST_F(ShippedRemoteOverride, AnAppliedConfigurationChangesTheLevelEndFromTheNextStart) {
    {
        Runtime runtime(options);
        const LevelEnd first = Boot(runtime);
        EXPECT_GT(first.treasureRuns, 0);
        EXPECT_EQ(first.wallRows, 0);

        auto& remote = *Scene::FindComponent<DebugMenu::DebugMenuRemoteOverride>(Search::IncludeInactive);
        remote.serverRemoteTagsAddress = server.Url("/names");
        remote.serverPreAddress = server.Url("/sets/");
        Scene::FindComponent<DebugMenu::DebugMenu>(Search::IncludeInactive)->Show();
        ASSERT_TRUE(StepUntil(runtime, [&] { return !remote.dropdown->Options().empty(); }));
        Testing::Tap("Apply");
        ASSERT_TRUE(StepUntil(runtime, [&] { return remote.successText->GetSceneObject().IsActiveSelf(); }));
    }
    Runtime runtime(options);
    const LevelEnd restarted = Boot(runtime);
    EXPECT_EQ(restarted.treasureRuns, 0);
    EXPECT_GT(restarted.wallRows, 0);
    EXPECT_TRUE(restarted.batteryWalls);
    EXPECT_EQ(errorCount, 0);
}

}  // namespace
}  // namespace Korvel::App
