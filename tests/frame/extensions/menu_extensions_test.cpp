/*
 * Runs menu extensions inside a live menu and reads back what they write to a label. Each test
 * boots a game, lets Make spawn a menu that carries the extension, and calls Prepare by hand. The
 * tests then change the game's values or let time run, and compare the result. Make sets the
 * `host` that Label and Prepare work on, so it has to come first.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "frame/extensions/coin_extension.h"
#include "frame/extensions/level_extensions.h"
#include "frame/extensions/score_extensions.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

class MenuExtensions : public Testing::GameTest {
protected:
    /// A menu of the flow with one extension of class `T`, writing to a label "Label".
    template <class T>
    Ref<T> Make(std::string_view fields) {
        // Doubled braces reach the JSON as single ones, so only the component's name and its
        // fields are filled in. The name is what follows the last colon of the full type name;
        // without a colon, rfind gives npos, and npos + 1 is 0, which keeps the whole name.
        const Ref<BaseMenu> menu = Spawn<BaseMenu>(fmt::format(
            R"({{"BaseMenu": {{"_extensions": ["#"]}}, "{}": {}, "children": {{"Label": {{"Text": {{}}, "CanvasGroup": {{}}}}}}}})",
            TypeName(typeid(T)).substr(TypeName(typeid(T)).rfind(':') + 1), fields));
        Flow().EnsureRegistration(menu);
        menu->SetEnabled(true);  // A closed menu is hidden, and its extensions stand still.
        host = menu;
        return menu->GetExtension<T>(0);
    }
    /// A coin text of the balance, counting to each change over a second, shown on a balance of 100.
    Ref<CoinExtension> OpenCountedBalance() {
        Boot();
        // Set before Prepare, so that 100 is the opening figure and not a change to count to.
        Progress().SetTotalScore(100);
        const auto coins =
            Make<CoinExtension>(R"({"scoreText": "#Label", "formatString": "{2}", "balanceCountTime": 1})");
        coins->Prepare(*host);
        RunFor(0.1f);
        return coins;
    }
    std::string Label() const { return host->GetTransform().Find("Label")->GetComponent<Text>()->GetText(); }

    Ref<BaseMenu> host;
};

// The format's places are the score, the level's total, the saved balance and the balance less the
// score: 5, 20, 40 and 40 - 5 = 35.
TEST_F(MenuExtensions, TheCoinTextShowsTheScoreAgainstTheLevelsTotal) {
    Boot();
    Player().SetTotalScore(20);
    Player().SetScore(5);
    Progress().SetTotalScore(40);
    const auto coins = Make<CoinExtension>(R"({"scoreText": "#Label", "formatString": "{0}/{1} {2} {3}"})");
    coins->Prepare(*host);
    coins->Prepare(*host);
    EXPECT_EQ(Label(), "5/20 40 35");
    // Nothing is called on the extension here: the text follows the score by itself, and the last
    // place falls to 40 - 6 = 34.
    Player().SetScore(6);
    EXPECT_EQ(Label(), "6/20 40 34");

    // Counts from 6 by 4 over a second, so at 0.5 s it shows 6 + 2 = 8 and 40 - 8 = 32. Another
    // count is refused while this one runs, and taken once it has ended at 10.
    EXPECT_TRUE(coins->ChangeCoinsWithAnimation(4, 1));
    EXPECT_FALSE(coins->ChangeValueWithAnimation(0, 1));
    RunFor(0.5f);
    EXPECT_EQ(Label(), "8/20 40 32");
    RunFor(0.6f);
    EXPECT_EQ(coins->CurrentAmount(), 10);
    EXPECT_TRUE(coins->ChangeValueWithAnimation(0, 1));
}

// A slow count shows the same figure for many frames, and those frames must not format the text again.
TEST_F(MenuExtensions, ACountSetsTheTextOnlyWhenItsFigureChanges) {
    Boot();
    const auto coins = Make<CoinExtension>(R"({"scoreText": "#Label", "formatString": "{0} coins, {2} in the bank"})");
    coins->Prepare(*host);
    const auto countFrame = [&] { coins->SetCurrentAmount(1); };
    countFrame();
    EXPECT_EQ(Label(), "1 coins, 0 in the bank");
    EXPECT_EQ(Testing::CountAllocations(countFrame), 0);
    EXPECT_GT(Testing::CountAllocations([&] { coins->SetCurrentAmount(2); }), 0) << "The counter must be live.";
    EXPECT_EQ(Label(), "2 coins, 0 in the bank");
    // The amount stays 2 while the balance goes from 0 to 30, so comparing the amount alone would
    // leave the old text standing.
    Progress().SetTotalScore(30);
    coins->SetCurrentAmount(2);
    EXPECT_EQ(Label(), "2 coins, 30 in the bank") << "A change of balance alone shows.";
}

// A counted balance opens as it stands, grows to a change over the count's time, and counts on from where it has got
// to when the balance changes again.
TEST_F(MenuExtensions, ACountedBalanceGrowsToEachChange) {
    OpenCountedBalance();
    EXPECT_EQ(Label(), "100");

    Progress().SetTotalScore(600);
    RunFor(0.05f);
    // An even count would be at 125 after 0.05 s. The bounds are loose, so the test holds the
    // count to growing and not to one curve.
    const int early = std::stoi(Label());
    RunFor(0.45f);
    const int halfway = std::stoi(Label());
    EXPECT_LT(early, 200);
    EXPECT_GT(halfway, early);
    EXPECT_LT(halfway, 600);

    Progress().SetTotalScore(700);
    RunFor(0.05f);
    EXPECT_GE(std::stoi(Label()), halfway);
    EXPECT_LT(std::stoi(Label()), 700);
    RunFor(1.0f);
    EXPECT_EQ(Label(), "700");
}

// Money spent leaves the counted balance at once, so it never shows more than is there: a spend below what the count
// has reached shows at once, and one that leaves more than that counts on up to it.
TEST_F(MenuExtensions, ACountedBalanceShowsASpendAtOnce) {
    OpenCountedBalance();
    Progress().SetTotalScore(600);
    RunFor(0.5f);
    const int halfway = std::stoi(Label());
    // The next balance, 550, must still lie above the figure shown, or the spend would be of the
    // other kind.
    ASSERT_LT(halfway, 550);

    Progress().SetTotalScore(550);
    RunFor(0.05f);
    EXPECT_GE(std::stoi(Label()), halfway);
    EXPECT_LT(std::stoi(Label()), 550);

    Progress().SetTotalScore(halfway - 50);
    RunFor(0.02f);
    EXPECT_EQ(std::stoi(Label()), halfway - 50);
    // Lets any count end, so that the last spend meets a balance at rest.
    RunFor(1);
    Progress().SetTotalScore(40);
    RunFor(0.02f);
    EXPECT_EQ(Label(), "40");
}

// With no level open, the score and the total both read 0, in the extension's default format.
TEST_F(MenuExtensions, TheCoinTextWorksWithoutALevel) {
    Boot({.flow = {{"mainMenu", R"({"MainMenu": {}})"}}});
    const auto coins = Make<CoinExtension>(R"({"scoreText": "#Label"})");
    coins->Prepare(*host);
    EXPECT_EQ(Label(), "0/0");
}

TEST_F(MenuExtensions, ScoresRoundHalvesToEvenAndCountFromWhereTheyStopped) {
    Boot();
    // Both scores end in a half with an even whole part: 2.5 shows as 2 and 12.5 as 12, where
    // rounding halves up would give 3 and 13.
    Player().SetScore(2.5f);
    Player().SetTotalScore(20);
    const auto scores = Make<ScoreExtension>(R"({"scoreText": "#Label"})");
    scores->Prepare(*host);
    EXPECT_EQ(Label(), "2/20");

    Player().SetScore(12.5f);
    // Counts from 2.5 to 12.5 in a second, so 0.5 s brings it to 7.5. The tolerance of 0.2 is 20
    // ms of counting at that speed.
    scores->UpdateScoresWithAnimation(1);
    RunFor(0.5f);
    const float halfway = scores->CalculateCurrent(ScoreExtension::LevelScore);
    EXPECT_NEAR(halfway, 7.5f, 0.2f);
    std::vector<std::string> ends;
    scores->UpdateScoresWithAnimation(1, {}, Unbound([&](ScoreExtension& self, bool completed) {
                                          ends.push_back(completed ? "completed" : "stopped");
                                          // A count started from an end keeps its own end.
                                          if (ends.size() == 1) {
                                              // Starts a count from inside the end of another. If
                                              // the finished count cleared its callback after
                                              // calling it, "next" would be lost.
                                              self.UpdateScoresWithAnimation(
                                                  1, {}, Unbound([&](ScoreExtension&, bool done) {
                                                      ends.push_back(done ? "next" : "next stopped");
                                                  }));
                                          }
                                      }));
    EXPECT_NEAR(scores->CalculateCurrent(ScoreExtension::LevelScore), halfway, 0.2f);  // Counting from the halfway.
    // Long enough for two counts of a second, one after the other.
    RunFor(2.5f);
    EXPECT_EQ(ends, (std::vector<std::string>{"completed", "next"}));
    EXPECT_EQ(Label(), "12/20");
}

TEST_F(MenuExtensions, ItemCountsFollowTheSave) {
    Assets().AddText("test/keys", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Key"}]})");
    Boot();
    Progress().GetQuantityItemSet(*Assets().Load<ItemSet>("test/keys")).AddItem(0, 3);
    const auto counter = Make<ItemSetCounterExtension>(R"({"scoreText": "#Label", "itemPath": ["test/keys", 0],
                                                           "formatString": "x{0}"})");
    counter->Prepare(*host);
    EXPECT_EQ(Label(), "x3");
    // Shows a number that isn't the saved 3, through the same format.
    counter->SetToCustomValue(8);
    EXPECT_EQ(Label(), "x8");
}

TEST_F(MenuExtensions, TheLevelNumberCountsFromOne) {
    Boot({.flow = {{"mainMenu", R"({"MainMenu": {}})"}}});
    const auto level = Make<LevelTextExtension>(R"({"text": "#Label"})");
    level->Prepare(*host);
    EXPECT_EQ(Label(), "");
    ASSERT_TRUE(Flow().TryOpenLevel(Core::LevelId::FromWorldLevel(0, 0)));
    Settle();
    // Prepared again to pick up the opened level, whose index 0 shows as 1.
    level->Prepare(*host);
    EXPECT_EQ(Label(), "LEVEL 1");
}

TEST_F(MenuExtensions, TheProgressBarMarksTheCompletedSubLevels) {
    // Level 0.0 has three sub-levels and 0.1 has one. With 0.0.0 and 0.0.1 won, the bar has 3
    // marks: won ones are Secondary, and the next to play is Main.
    Boot({.levels = {"{}", "{}", "{}", "{}"}, .levelIds = {"0.0.0", "0.0.1", "0.0.2", "0.1.0"}});
    for (const int subLevel : {0, 1}) {
        auto won = std::make_shared<LevelResult>();
        won->completed = true;
        Progress().SetLevelResult(Game(), Core::LevelId::New(0, 0, subLevel), won);
    }
    const auto bar = Make<LevelProgressBar>(R"({"leftProgress": "#Label"})");
    // Make's menu has only the label, so the other text and the mark's template are added and
    // wired by hand, before Prepare fills the bar.
    Spawn(R"({"name": "Right", "Text": {}})", {.parent = host->GetTransform()});
    Spawn(R"({"name": "Mark", "active": false, "ListElement": {}})", {.parent = host->GetTransform()});
    bar->rightProgress.texts = {host->GetTransform().Find("Right")->GetComponent<Text>()};
    bar->bar.itemRes = host->GetTransform().Find("Mark")->GetComponent<ListElement>();
    bar->Prepare(*host);
    ASSERT_EQ(bar->bar.Count(), 3);
    EXPECT_EQ(bar->bar[1]->CurrentState(), ListElement::State::Secondary);
    EXPECT_EQ(bar->bar[2]->CurrentState(), ListElement::State::Main);
    EXPECT_EQ(Label(), "1");
    EXPECT_EQ(bar->rightProgress.GetText(), "2");
}

TEST_F(MenuExtensions, AFadeInWaitsAndThenLetsThePanelTakeInput) {
    Boot();
    const auto fade = Make<DelayedFadeInExtension>(R"({"group": "#Label", "delay": 1})");
    fade->Prepare(*host);
    RunFor(0.5f);
    // Preparing again during the wait must not show the panel early. The 2 s that follow cover the
    // whole delay and the fade, even counted from here.
    fade->Prepare(*host);
    EXPECT_EQ(fade->group->alpha, 0);
    EXPECT_FALSE(fade->group->interactable);
    RunFor(2);
    EXPECT_EQ(fade->group->alpha, 1);
    EXPECT_TRUE(fade->group->interactable);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI
