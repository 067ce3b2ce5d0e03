/*
 * Follows a game context from its first frame through saving to the loading and unloading of
 * levels. Cast stands in for the menus, the audio and the extensions and writes each call into the
 * context's journal, where the tests read the order. Boot adds the assets and spawns the context,
 * so it has to come before anything that loads by name. Work is spread over frames, and the tests
 * step one at a time to see what is done in which.
 */
#include "engine/core/application.h"
#include "level/context/base_game_context.h"
#include "level/context/initial_loading_panel.h"
#include "level/player/level_player_handle.h"
#include "support/level_test.h"

namespace Korvel::Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Context : BaseGameContextOf<Serialization::BaseGameProgress> {
    std::vector<std::string> journal;
};

/// Plays every part that the context calls on.
struct Cast : Component, IMenuManager, IAudioControl, IGameContextExtension {
    void StartGame(BaseGameContext& context, bool&) override { Note(context, "menus"); }
    void Initialize(BaseGameContext& context) override { Note(context, "audio"); }
    // Notes the object's name, so that the prefabs "first" and "last" can be told apart in the
    // journal.
    void Init(BaseGameContext& context) override { Note(context, Name()); }

    static void Note(BaseGameContext& context, std::string entry) {
        // The cast is to a reference, so another kind of context throws here and is not skipped
        // silently.
        dynamic_cast<Context&>(context).journal.push_back(std::move(entry));
    }
};

class GameStart : public Testing::LevelTest {
protected:
    // The settings are spliced into the context's fields, with doubled braces standing for single
    // ones in the format string. "broken" is text that can't be parsed, for the failure tests.
    Context& Boot(std::string_view settings = R"("menuManagerRes": "first")") {
        Assets().Types().Add<Context>("Context").Add<Cast>("Cast");
        Assets().AddText("first", R"({"name": "first", "Cast": {}})");
        Assets().AddText("last", R"({"name": "last", "Cast": {}})");
        Assets().AddText("broken", "{");
        Assets().AddText("level", R"({"type": "Level", "components": [{"type": "Probe"}]})");
        return *Spawn<Context>(fmt::format(R"({{"Context": {{{}}}, "Cast": {{}}, "children": {{
            "Panel": {{"active": false, "InitialLoadingPanel": {{}}}}}}}})",
                                           settings));
    }
};

TEST_F(GameStart, RunsInAFixedOrderAndSurvivesABrokenExtension) {
    Context& game = Boot(R"("menuManagerRes": "first", "instantiateOnAwake": ["first", "broken", "last"],
                            "audioControl": ".", "initialLoadingPanel": "#Panel")");
    const SceneObject& panel = game.initialLoadingPanel->GetSceneObject();
    game.NotifyOnDataReady(Unbound([&] { game.journal.push_back("data"); }));
    // Registered before the start and so held back until the menus have begun. The same call after
    // the start, below, runs its callback too.
    game.NotifyOnGameStart(Unbound([&] { game.journal.push_back("waiting"); }));
    player = Spawn<LevelPlayer>(R"({"LevelPlayer": {"level": "level"}})");
    EXPECT_TRUE(panel.IsActiveSelf() && game.TestMode());

    Step();
    EXPECT_FALSE(panel.IsActiveSelf());
    // The first step closes the panel, but the level isn't loaded until the second.
    EXPECT_EQ(player->Session(), 0u);
    Step();
    game.NotifyOnGameStart(Unbound([&] { game.journal.push_back("late"); }));

    EXPECT_THAT(game.journal, ElementsAre("data", "audio", "first", "menus", "waiting", "last", "late"));
    EXPECT_FALSE(game.TestMode());
    EXPECT_TRUE(player->IsLevelStarted());
    EXPECT_EQ(BaseGameContext::Get<Context>(*player), Ref(game));
    // The broken entry stands between two good ones: it costs one error, and "last" is still
    // initialised.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.json")));
}

TEST_F(GameStart, APendingSaveWaitsOutAPauseButNotTheApplicationsNotices) {
    // Reads the progress back from storage, not from the game's memory, so it shows what was
    // really written.
    const auto saved = [](Context& game) {
        return game.editor_LoadGameProgress(game.GetRoutineManager())->ValueUnsafe()->GetInt("n");
    };
    const auto request = [](Context& game, int n) {
        game.BaseGameProgressValue().SetInt("n", n);
        game.GetGameProgress().SaveValue();
    };
    Context& game = Boot(R"("menuManagerRes": "first", "saveCooldown": 2)");
    request(game, 1);
    // With time stopped the cooldown of 2 never ends, though 3 is run, so the save stays pending.
    Time::SetScale(0);
    RunFor(3);
    EXPECT_EQ(saved(game), 0);

    World::Get<Application>().onPause(true);
    EXPECT_EQ(saved(game), 1);
    request(game, 2);
    World::Get<Application>().onFocus(false);
    EXPECT_EQ(saved(game), 2);
    // Still pending when the world restarts. The new context reads 3, so shutting down writes it
    // as well.
    request(game, 3);
    Restart();
    EXPECT_EQ(Boot().BaseGameProgressValue().GetInt("n"), 3);
}

TEST_F(GameStart, AHandleLoadsPlaysAndUnloadsOverThreeFrames) {
    Context& game = Boot();
    LevelPlayerHandle handle;
    handle.Load(game, LevelAssetRef("level"), Unbound([&](LevelPlayer& started) { player = started; }), {{"n", 4}});
    // While loading, the handle accepts neither an unload nor a second load, and the refused calls
    // don't disturb the load under way.
    EXPECT_THAT([&] { handle.Unload(); }, ThrowsMessage<InvalidOperation>(HasSubstr("has no loaded level")));
    EXPECT_THAT([&] { handle.Load(game, {}); }, ThrowsMessage<InvalidOperation>(HasSubstr("is busy")));
    ASSERT_TRUE(RunUntil([&] { return bool(player); }));
    EXPECT_EQ(player->Name(), "Player: level");
    // The values passed to Load become extras of the player.
    EXPECT_EQ(player->RemoveExtra<int>("n"), 4);

    bool unloaded = false;
    // The level ends at once, the player is gone after one step, its asset after the second, and
    // the callback comes in the third. The asset must outlast the player that uses it.
    handle.Unload(Unbound([&] { unloaded = true; }));
    EXPECT_FALSE(player->IsLevelStarted());
    Step();
    EXPECT_TRUE(!player && Assets().IsLoaded("level"));
    Step();
    EXPECT_FALSE(Assets().IsLoaded("level") || unloaded);
    Step();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(handle.GetState(), LevelPlayerHandle::State::Idle);
}

TEST_F(GameStart, AHandleWhoseAssetFailsIsIdleAgain) {
    LevelPlayerHandle handle;
    handle.Load(Boot(), LevelAssetRef("broken"));
    Step();
    // The failure is reported twice, by the asset and by the handle, which can then be used again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.json"), HasSubstr("Cannot load level!")));
    EXPECT_EQ(handle.GetState(), LevelPlayerHandle::State::Idle);
}

}  // namespace
}  // namespace Korvel::Core
