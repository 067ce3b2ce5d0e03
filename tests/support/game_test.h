#pragma once

#include <fmt/ranges.h>

#include "frame/context/game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/register_types.h"
#include "support/level_test.h"

namespace Korvel::Testing {

/// A small game, as pieces of asset text.
struct GameText {
    /// The "components" of each level, from 0.0 on. They become the assets "test/level0" and so on.
    std::vector<std::string> levels{"{}"};
    /// The id of each level, such as "1.0"; without one, "0.0", "0.1" and so on.
    std::vector<std::string> levelIds;
    /// The flow controller's fields, over these defaults: a bare heads-up display, pause menu and game-over menu. With
    /// no "mainMenu" the game starts in its level.
    OrderedMap<std::string, std::string> flow;
    std::string contextType = "GameContext";
    /// Further fields of the context.
    OrderedMap<std::string, std::string> context;
    /// Further components of the context's object, by class.
    OrderedMap<std::string, std::string> contextComponents;
    std::string levelType = "BaseLevel";
};

/// A fixture that boots a game and plays it through the flow controller. Give it your folder's registration function.
/// `Placed` looks in the level that the flow opened last. To test the save, `Restart` and `Boot` again.
class GameTest : public LevelTest {
protected:
    explicit GameTest(void (*registerTypes)(TypeRegistry&) = RegisterFrameTypes) : LevelTest(registerTypes) {}

    /// Starts the game, and runs until its first menu or level is up.
    void Boot(const GameText& game = {}) {
        BeginBoot(game);
        ASSERT_TRUE(RunUntil([this] { return bool(Game().GetMenuManager()); })) << "The game didn't start.";
        Settle();
    }

    /// Only makes the context; the rest follows in later frames.
    void BeginBoot(const GameText& game = {}) {
        Members flow{{"gameHud", R"({"GameHud": {}})"},
                     {"pauseMenu", R"({"PauseMenu": {}})"},
                     {"gameOverMenu", R"({"GameOverMenu": {}})"}};
        Assets().AddText("test/flow", Json({{"MenuManager", Json(flow, game.flow)}}));
        const Members fields{{"menuManagerRes", R"("test/flow")"}, {"levelData", AddLevels(game)}};
        context = Spawn<HyperCasualSetup::AGameContext>(
            Json({{game.contextType, Json(fields, game.context)}}, game.contextComponents));
        Game().GetMenuManagerSafe(Unbound([this](HyperCasualSetup::FlowController& started) {
            started.onPlayerCreated += Unbound([this](auto&, Core::LevelPlayer& created) { player = created; });
        }));
    }

    /// Runs until the flow is idle and no menu of its stack is moving.
    void Settle() {
        const auto isSettled = [this] { return Flow().IsTopAndReady(Flow().TopMenu()); };
        ASSERT_TRUE(RunUntil(isSettled)) << "The flow stayed busy.";
    }

    /// Wins or loses the running level, and runs until what follows is up.
    void FinishLevel(bool success) {
        Player().FinishGame(success, 0);
        Step();
        Settle();
    }

    HyperCasualSetup::AGameContext& Game() const { return *context.As<HyperCasualSetup::AGameContext>(); }
    HyperCasualSetup::AGameProgress& Progress() const { return Game().GameProgressValue(); }
    HyperCasualSetup::FlowController& Flow() const { return *Game().GetMenuManager(); }
    HyperCasualSetup::BaseLevelPlayer& Player() const { return *Flow().CurrentPlayer(); }
    /// The top menu if it is a `T`.
    template <class T>
    Ref<T> Top() const {
        return Flow().TopMenu().As<T>();
    }

private:
    using Members = OrderedMap<std::string, std::string>;

    static std::string Json(Members members, const Members& overrides = {}) {
        for (const auto& [name, json] : overrides) members[name] = json;
        std::vector<std::string> lines;
        for (const auto& [name, json] : members) lines.push_back(fmt::format(R"("{}": {})", name, json));
        return fmt::format("{{{}}}", fmt::join(lines, ", "));
    }

    /// Returns the text of their level set.
    static std::string AddLevels(const GameText& game) {
        Members entries;
        for (std::size_t i = 0; i < game.levels.size(); ++i) {
            const std::string path = fmt::format("test/level{}", i);
            Assets().AddText(path, Json({{"type", '"' + game.levelType + '"'}, {"components", game.levels[i]}}));
            entries[i < game.levelIds.size() ? game.levelIds[i] : fmt::format("0.{}", i)] = '"' + path + '"';
        }
        return Json({{"type", R"("LevelSet")"}, {"levels", Json(entries)}});
    }
};

}  // namespace Korvel::Testing
