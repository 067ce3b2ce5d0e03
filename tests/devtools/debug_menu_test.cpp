/*
 * Drives the debug menu as a player would, by taps on a simulated screen, and checks what it
 * changes in the game, in the saved preferences and on the next start. The opening gesture and the
 * parsing of names are tested alone; the rest boots a small three-level game with the menu among
 * its start-up objects. Tests of remote sets talk to a local web server over a real transport, so
 * they wait in real time while stepping the world. Restart begins a new session on the same save,
 * after which the menu must be booted again.
 */
#include "devtools/debug_menu/debug_menu.h"

#include "devtools/debug_menu/debug_menu_ads_operation.h"
#include "devtools/debug_menu/debug_menu_remote_override.h"
#include "devtools/debug_menu/log_viewer.h"
#include "devtools/register_types.h"
#include "engine/core/preferences.h"
#include "engine/core/screen.h"
#include "engine/net/http.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/text_field.h"
#include "host/curl_transport.h"
#include "services/remote_values.h"
#include "support/finger.h"
#include "support/game_test.h"
#include "support/local_web_server.h"
#include "support/recording_services.h"

namespace Korvel::DebugMenu {
namespace {

using namespace Testing;
using Corner = DebugMenuOpenRitualChecker::Corner;

// Without a wrong press the window of 2 runs from time 0, so a last press at 1.9 opens and one at
// 2.1 does not. After a wrong press at 3 it runs from there: 4.9 is in time and 5.1 is late.
TEST(DebugMenuRitual, OpensOnTheWholeSequenceWithinTheWindowOfTheLastWrongPress) {
    using Presses = std::vector<std::pair<Vector2, float>>;  // Pixel and unscaled time.
    const Vector2 screen{400, 800}, middle{200, 400};
    const auto pixelOf = [](Corner corner) {
        const bool right = corner == Corner::BottomRight || corner == Corner::TopRight;
        const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
        // Points lie 10 pixels in from the edges, well within corners that take a tenth of the
        // 400x800 screen; the middle belongs to none of them.
        return Vector2{right ? 390.0f : 10.0f, top ? 790.0f : 10.0f};
    };
    /// The whole sequence, the last press at `lastTime` and the others at `time`.
    const auto sequence = [&](float time, float lastTime) {
        Presses presses;
        for (const Corner corner : DebugMenuOpenRitualChecker::Sequence) presses.emplace_back(pixelOf(corner), time);
        presses.back().second = lastTime;
        return presses;
    };
    const auto join = [](Presses front, const Presses& back) {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    Presses broken = sequence(1, 1);
    // The wrong press comes after two right ones and costs that progress, so the three right ones
    // that follow do not complete the sequence.
    broken.insert(broken.begin() + 2, {middle, 1});
    const Presses lastAgain{{pixelOf(DebugMenuOpenRitualChecker::Sequence.back()), 1.5f}};

    for (const auto& [name, presses, answers] : std::initializer_list<std::tuple<const char*, Presses, std::string>>{
             {"whole, in time", sequence(1, 1.9f), "....Y"},
             {"last press too late", sequence(1, 2.1f), "....."},
             {"a wrong press in between", broken, "......"},
             {"the window runs from the last wrong press", join({{middle, 3}}, sequence(4, 4.9f)), ".....Y"},
             {"late after a wrong press", join({{middle, 3}}, sequence(4, 5.1f)), "......"},
             {"one more press opens it again", join(sequence(1, 1), lastAgain), "....YY"}}) {
        // A checker remembers its progress between calls, so each case needs a new one.
        DebugMenuOpenRitualChecker checker{.screenCornerPercent = 0.1f, .patternInputTime = 2};
        // One letter for each press shows at which press the menu would open, not just whether it
        // does.
        std::string heard;
        for (const auto& [pixel, time] : presses) heard += checker.Check(pixel, screen, time) ? 'Y' : '.';
        EXPECT_EQ(heard, answers) << name;
    }
}

/// The game with the shipped debug menu among its start-up objects, three levels and a level-start menu.
class DebugMenuGame : public GameTest {
protected:
    DebugMenuGame() : GameTest(RegisterDevtoolsTypes) {
        Screen::Resize(450, 800);
        UseNetwork();
    }

    /// `menu` is the text of the debug menu's template.
    void BootWithMenu(const std::string& menuText = R"({"template": "devtools/debug_menu"})") {
        // The context below names this asset as a start-up object, so the text has to be there
        // before Boot.
        Assets().AddText("test/debug_menu", menuText);
        Boot({.levels = {"{}", "{}", "{}"},
              .flow = {{"extraMenus", R"([{"LevelStartMenu": {}}])"}},
              .context = {{"instantiateOnAwake", R"(["test/debug_menu"])"}}});
        // The game's first level start makes the level-start menu; these levels have none that asks for it.
        Flow().extraMenus.front().EnsureInit();
        // The menu starts closed, and a plain search would not find it.
        menu = Scene::FindComponent<DebugMenu>(Search::IncludeInactive);
        ASSERT_TRUE(menu);
    }

    // The transport is set on the current world's Http object, which is why tests that need it
    // repeat this call after Restart.
    void UseNetwork() { World::Get<Http>().transport = std::make_shared<Host::CurlTransport>(); }

    DebugMenu& Menu() const { return *menu; }

    // Goes through real taps, 5 pixels in from the edges, and so covers the input path that
    // Menu().Show() skips. A failed ASSERT here ends only this helper, not the test that called
    // it.
    void OpenByGesture() {
        const Vector2 size = Screen::Size();
        for (const Corner corner : DebugMenuOpenRitualChecker::Sequence) {
            const bool right = corner == Corner::BottomRight || corner == Corner::TopRight;
            const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
            Tap(Vector2{right ? size.x - 5 : 5, top ? size.y - 5 : 5});
        }
        ASSERT_TRUE(Menu().IsMenuOpened());
    }

    /// Steps until `condition` holds, for at most a while of real time: for answers from the network.
    static bool WaitFor(FunctionRef<bool()> condition) {
        // Requests finish on other threads in real time, so the limit uses the steady clock and
        // not the world's time. The condition is tested before the first step; if it already
        // holds, the world does not move.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            World::Current().Step(FrameTime);
        }
        return true;
    }

    /// Taps a button of the menu, and waits for the flow to settle.
    void Press(std::string_view button) {
        Tap(button);
        Step();
        Settle();
    }

    int LinearIndex(Core::LevelId id) const {
        // Starts at -1, which is no valid index, so a failed lookup that leaves it alone cannot be
        // taken for the first level.
        int index = -1;
        Game().GetLevelData()->TryGetLinearIndex(id, index);
        return index;
    }
    int LastOpened() const { return LinearIndex(Flow().LastOpenedId()); }
    int NextToPlay() const { return LinearIndex(Progress().NextLevelToPlay()); }

    template <class T>
    static T& Named(std::string_view name) {
        // Finds hidden objects too, so labels can be read while their page is closed. The name
        // must exist, as the result is dereferenced unchecked. Shown, by contrast, sees only
        // active objects.
        return *Scene::FindObject(name, Search::IncludeInactive)->template GetComponent<T>();
    }
    static bool Shown(std::string_view name) { return bool(Scene::FindObject(name)); }

    Ref<DebugMenu> menu;
};

TEST_F(DebugMenuGame, TheGestureOpensTheMenuWhosePagesChangeLevelAndMoney) {
    BootWithMenu();
    EXPECT_FALSE(Menu().IsMenuOpened());
    EXPECT_EQ(Named<UI::Text>("Commit").GetText(), "commit version cannot be found");
    OpenByGesture();

    Press("Next");
    EXPECT_EQ(LastOpened(), 1);
    EXPECT_EQ(NextToPlay(), 1);
    Press("Previous");
    // The second press is already at the first level and must change nothing.
    Press("Previous");
    EXPECT_EQ(LastOpened(), 0);
    EXPECT_EQ(NextToPlay(), 0);

    auto& number = Named<UI::TextField>("LevelNumber");
    // The field counts from 1 while the linear index counts from 0.
    EXPECT_EQ(number.GetText(), "1");
    const Ref playing = Flow().CurrentPlayer();
    Press("GoTo");
    EXPECT_EQ(Flow().CurrentPlayer(), playing) << "Going to the level that is playing opened it again.";

    // Minus stops at 1, while Plus5 goes to 8 although there are only three levels; the range is
    // checked only on GoTo. Text that is not a number stays as typed.
    for (const auto& [typed, button, shown] :
         {std::tuple{"1", "Minus", "1"}, {"3", "Plus5", "8"}, {"x", "Plus", "x"}}) {
        number.SetText(typed);
        Tap(button);
        EXPECT_EQ(number.GetText(), shown) << typed << " " << button;
    }
    number.SetText("3");
    Press("GoTo");
    EXPECT_EQ(LastOpened(), 2);
    // Next also moved the saved progress, but GoTo only opens the level: index 2 is playing while
    // the next level to play is still 0.
    EXPECT_EQ(NextToPlay(), 0);
    // Past either end, the first step that fails ends the walk, however far the number reaches.
    for (const char* beyond : {"9", "2147483647", "-2147483648"}) {
        number.SetText(beyond);
        Press("GoTo");
        EXPECT_EQ(LastOpened(), 2) << beyond;
    }

    // Opening the menu repeatedly must not connect its buttons again. With one more handler for
    // each opening, the single tap on AddMillion below would add several millions.
    for (int opening = 0; opening < 3; ++opening) {
        Menu().Hide();
        Menu().Show();
    }
    const float coins = Progress().TotalScore();
    int scoreChanges = 0;
    Player().OnScoreChange += Unbound([&] { ++scoreChanges; });
    Tap("AddMillion");
    EXPECT_EQ(Progress().TotalScore(), coins + 1'000'000);
    EXPECT_EQ(scoreChanges, 2) << "The level's score displays were not refreshed.";

    Tap("Finish");
    EXPECT_TRUE(Player().IsFinished());
    Tap("Close");
    EXPECT_FALSE(Menu().IsMenuOpened());
}

TEST_F(DebugMenuGame, APasswordIsAskedOnceForEachSave) {
    const std::string menu = R"({"template": "devtools/debug_menu",
        "DebugMenu": {"extensions": ["#Password:DebugMenuPasswordScreen", "#Debugging:DebugMenuDebugging"]},
        "children": {"Password": {
            "RectTransform": {"anchor": "Stretch"},
            "DebugMenuPasswordScreen": {"password": "42", "bg": "#Background", "bgTransparency": 0.3,
                "content": "#Content", "backButton": "#Back", "numberButtons": ["#Four", "#Two"], "loginButton": "#Login",
                "inputField": "#Code", "errorText": "#Wrong"},
            "Column": {"spacing": 8},
            "children": {
                "Code": {"RectTransform": {"size": [200, 40]}, "TextField": {}},
                "Four": {"template": "devtools/button", "Text": {"text": "4"}},
                "Two": {"template": "devtools/button", "Text": {"text": "2"}},
                "Login": {"template": "devtools/button"},
                "Back": {"template": "devtools/button"},
                "Wrong": {"RectTransform": {"size": [200, 40]}, "Text": {"text": "Wrong"}}}}}})";
    BootWithMenu(menu);
    OpenByGesture();
    EXPECT_FALSE(Shown("Content"));
    EXPECT_FALSE(Shown("Wrong"));

    // Entering 24 instead of 42 must fail and also empty the field; otherwise the next attempt
    // would read 2442.
    for (const char* digit : {"Two", "Four", "Login"}) Tap(digit);
    EXPECT_TRUE(Shown("Wrong"));
    EXPECT_EQ(Named<UI::TextField>("Code").GetText(), "");
    for (const char* digit : {"Four", "Two", "Login"}) Tap(digit);
    EXPECT_TRUE(Shown("Content"));
    EXPECT_FALSE(Shown("Password"));

    Restart();
    UseNetwork();
    BootWithMenu(menu);
    // The unlocked state is part of the save, so after a restart the content shows without a
    // login.
    Menu().Show();
    EXPECT_TRUE(Shown("Content"));

    World::Get<Preferences>().SetString("anything", "kept?");
    // Reset clears all preferences, and with them the remembered login. The password screen
    // decides on opening, hence the Hide and Show before the content is seen to be locked again.
    Press("Reset");
    EXPECT_FALSE(World::Get<Preferences>().HasKey("anything"));
    Menu().Hide();
    Menu().Show();
    EXPECT_FALSE(Shown("Content"));
    Tap("Back");
    EXPECT_FALSE(Menu().IsMenuOpened());
}

TEST_F(DebugMenuGame, TheLogViewerTakesThePlaceOfTheMenuUntilItCloses) {
    BootWithMenu();
    const Ref viewer = Scene::FindComponent<LogViewer>(Search::IncludeInactive);
    ASSERT_TRUE(viewer);
    EXPECT_FALSE(viewer->IsOpen());
    Menu().Show();

    // A second round shows that going to the log and back leaves no extra handlers behind: the
    // menu must report exactly one opening each time.
    for (int round = 0; round < 2; ++round) {
        int reopened = 0;
        const auto counting = Unbound([&] { ++reopened; });
        // Added while the menu is already open, so only the return from the log is counted.
        Menu().OnMenuOpened += counting;
        Tap("Logs");
        EXPECT_TRUE(viewer->IsOpen());
        EXPECT_FALSE(Menu().IsMenuOpened());
        Tap("Back");
        EXPECT_TRUE(Menu().IsMenuOpened());
        EXPECT_EQ(reopened, 1);
        // The handler refers to this round's local counter, so it must be removed before the
        // counter goes out of scope.
        Menu().OnMenuOpened -= counting;
    }
}

TEST_F(DebugMenuGame, TheAdSwitchesStartOnAndFlipWithEachPress) {
    // Created before the boot, so the game's ad calls from start-up on can reach the recorder.
    RecordingServices services;
    BootWithMenu();
    Menu().Show();
    EXPECT_TRUE(DebugMenuAdsOperation::GetAdsState(Game()));

    std::vector<std::string> labels;
    for (const char* button : {"Inter", "Inter", "Banner", "Banner"}) {
        Tap(button);
        labels.push_back(Named<UI::Text>(button).GetText());
        // Turning off one kind of ad is enough to make the overall state false. It is true again
        // at the end, when both are back on.
        if (labels.size() == 1) {
            EXPECT_FALSE(DebugMenuAdsOperation::GetAdsState(Game()));
        }
    }
    // A label names what the next press will do, so "Show inter" appears once they are off.
    EXPECT_THAT(labels, testing::ElementsAre("Show inter", "Hide inter", "Show banner", "Hide banner"));
    // Four presses lead to three calls: switching interstitials off asks nothing of the service,
    // while switching them on loads one.
    EXPECT_THAT(services.ads.calls, testing::ElementsAre("LoadInterstitial", "HideBanner", "LoadBanner(true)"));
    EXPECT_TRUE(DebugMenuAdsOperation::GetAdsState(Game()));
}

/// Requests run on threads of their own.
class RemoteOverrideThreaded : public DebugMenuGame {
protected:
    /// The shipped menu, with the addresses of `server`.
    std::string MenuOf(const LocalWebServer& server) const {
        // Overrides just the two addresses of the shipped template. Doubled braces are literal,
        // and each single pair takes one address.
        return fmt::format(R"({{"template": "devtools/debug_menu", "children": {{"Content": {{"children": {{"Remote": {{
            "DebugMenuRemoteOverride": {{"serverRemoteTagsAddress": "{}", "serverPreAddress": "{}"}}}}}}}}}}}})",
                           server.Url("/names"), server.Url("/sets/"));
    }

    /// Opens the menu, and waits for the names.
    UI::Dropdown& OpenMenu() {
        Menu().Show();
        auto& names = Named<UI::Dropdown>("Choice");
        // The names arrive from the server some frames after the menu opens, so the options are
        // empty at first.
        EXPECT_TRUE(WaitFor([&] { return !names.Options().empty(); }));
        return names;
    }

    /// Applies the chosen set, and waits for the answer.
    void Apply() {
        // Hiding both results first keeps the wait below from ending at once on the answer to an
        // earlier request.
        for (const char* result : {"Applied", "Failed"})
            Scene::FindObject(result, Search::IncludeInactive)->SetActive(false);
        Tap("Apply");
        EXPECT_TRUE(WaitFor([] { return Shown("Applied") || Shown("Failed"); }));
    }

    // The default of 0 means that no set is in force; the server's set gives 2.
    int LevelEnd() const { return Services::RemoteValues().GetInt("DefaultLevelEnd", 0); }

    // The path of the second set holds %20, so its name must be percent-encoded in the request for
    // the server to find it.
    const LocalWebServer server{{{"/names", {R"(["broken", "hard mode"])"}},
                                 {"/sets/broken", {"not a configuration"}},
                                 {"/sets/hard%20mode", {R"({"DefaultLevelEnd": 2})"}}}};
};

TEST_F(RemoteOverrideThreaded, AnAppliedSetIsInForceFromTheNextStartUntilReset) {
    BootWithMenu(MenuOf(server));
    UI::Dropdown& names = OpenMenu();
    EXPECT_THAT(names.Options(), testing::ElementsAre("broken", "hard mode"));

    Apply();
    EXPECT_TRUE(Shown("Failed"));
    // An answer that is not a configuration must not be stored, or it would come into play on the
    // next start.
    EXPECT_FALSE(World::Get<Preferences>().HasKey("save_overridedRemoteSet"));

    names.Select(1);
    Apply();
    EXPECT_TRUE(Shown("Applied"));
    EXPECT_FALSE(Shown("Failed"));
    // Applying only stores the set; values already loaded stay as they are until the restart
    // below.
    EXPECT_EQ(LevelEnd(), 0);

    Restart();
    UseNetwork();
    BootWithMenu(MenuOf(server));
    EXPECT_EQ(LevelEnd(), 2);

    OpenMenu();
    Tap("Forget");
    Restart();
    BootWithMenu(MenuOf(server));
    // Forget removed the stored set, so this start falls back to the default.
    EXPECT_EQ(LevelEnd(), 0);
}

TEST_F(RemoteOverrideThreaded, WithoutNamesOrWithABadStoredSetNothingChanges) {
    // Valid JSON but a list where a set of named values is expected; the start must ignore it.
    World::Get<Preferences>().SetString("save_overridedRemoteSet", "[1, 2]");
    const LocalWebServer silent{{}};
    BootWithMenu(MenuOf(silent));
    EXPECT_EQ(LevelEnd(), 0);

    Menu().Show();
    // With no names to come, OpenMenu would wait out its whole limit, so the log message marks the
    // end of the request instead.
    EXPECT_TRUE(WaitFor(
        [this] { return std::ranges::count(Messages(), std::string("There is no remote override key.")) > 0; }));
    EXPECT_THAT(Named<UI::Dropdown>("Choice").Options(), testing::IsEmpty());
    Tap("Apply");
    // With nothing chosen there is no request to wait for, and the failure shows right after the
    // tap.
    EXPECT_TRUE(Shown("Failed"));
}

// Quotes, brackets and the blanks around names are dropped, but a blank inside a name stays. An
// empty list gives no keys, and bare text without a list counts as a single key.
TEST(DebugMenuRemoteOverrideKeys, AreTheBareNamesOfTheList) {
    for (const auto& [body, keys] : std::initializer_list<std::pair<std::string, std::vector<std::string>>>{
             {R"(["a","b"])", {"a", "b"}},
             {R"([ "easy", "hard mode" ])", {"easy", "hard mode"}},
             {"[]", {}},
             {"solo", {"solo"}}}) {
        EXPECT_EQ(DebugMenuRemoteOverride::ParseKeys(body), keys) << body;
    }
}

}  // namespace
}  // namespace Korvel::DebugMenu
