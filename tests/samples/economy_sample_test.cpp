/*
 * Plays the economy sample through taps on its menus and checks what the player ends up with:
 * coins, gems, owned skins and hats, energy and stars. Each test opens the sample, sets the
 * balances it needs straight in the progress, then presses named buttons and lets time run until a
 * menu is on top or an animation is over. Results are read from the progress, from the menu on top
 * and from the objects in the scene, so what is stored is held against what is shown. Many tests
 * end a level directly through the current player; the gift bar carries over between wins, so
 * their order within a test matters.
 */
#include "economy/boxes/box_opening_menu.h"
#include "economy/challenges/challenge_game_component.h"
#include "economy/energy/level_energy_module.h"
#include "economy/gifts/prize_display_menu.h"
#include "economy/market/categorized_market_menu.h"
#include "economy/market/market_page.h"
#include "economy/shop/flat_shop_menu.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/items/item_set.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "level/model/level.h"
#include "samples/economy_samples.h"
#include "samples/lost_level.h"
#include "samples/register_types.h"
#include "support/finger.h"
#include "support/sample_game_test.h"

namespace Korvel::Samples {
namespace {

using Testing::Tap;

/// Plays the economy sample with taps, as a player would.
class EconomySample : public Testing::SampleGameTest {
protected:
    EconomySample() : SampleGameTest(RegisterSampleTypes) {}

    // Each test calls this first, before it changes the progress or presses a button, so that the
    // main menu is up and at rest when the test goes on.
    void Start() {
        Open("samples/economy");
        Settle();
    }
    // Reads the text that sits on the named object or beneath it. The object has to be in the
    // scene and hold such a text when this is called.
    static std::string Shown(std::string_view object) {
        return Scene::FindObject(object)->GetComponentInChildren<UI::Text>()->GetText();
    }
    // The sets serve as keys into the progress. Skins and hats are asked for through GetItemSet,
    // which tells owned from not owned, while gems go through GetQuantityItemSet, which counts
    // them.
    Ref<HyperCasualSetup::ItemSet> Set(const std::string& name) const {
        return Assets().Load<HyperCasualSetup::ItemSet>("samples/economy/" + name);
    }
    /// The won card holds what shows of it one under another, inside it, without overlap and without a gap that
    /// something hidden leaves. Gives the names of what shows, from the top.
    std::vector<std::string> WonCardShows() {
        Step();
        // Corner 0 is the bottom left and corner 2 the top right, so these two are enough to span
        // the object's rectangle.
        const auto onScreen = [](SceneObject& object) {
            const auto corners = UI::RectTransform::Of(*object.GetComponent<UI::RectTransform>()).WorldCorners();
            return Rect::FromMinMax(Vector2(corners[0].x, corners[0].y), Vector2(corners[2].x, corners[2].y));
        };
        const Transform& card = Scene::FindObject("WonCard")->GetTransform();
        const Rect area = onScreen(card.GetSceneObject());
        std::vector<std::string> shown;
        // The lowest edge reached so far. It starts at the card's top and moves down to the bottom
        // of each visible child, which relies on the children being ordered from top to bottom.
        float above = area.YMax();
        for (int i = 0; i < card.ChildCount(); ++i) {
            SceneObject& item = card.GetChild(i).GetSceneObject();
            // A hidden child is passed over without moving the edge, so any room it still takes up
            // counts as a gap before the next visible one and fails the check below.
            if (!item.IsActiveInHierarchy()) continue;
            const Rect rect = onScreen(item);
            // With the item above ending at a height of 500, this one's top may lie at 500.5 at
            // most, the half being slack for rounding, and has to lie above 470 to pass the next
            // check. These are EXPECTs because an ASSERT can't be used in a function that returns
            // a value.
            EXPECT_LE(rect.YMax(), above + 0.5f) << item.Name() << " overlaps what is above it.";
            EXPECT_LT(above - rect.YMax(), 30) << item.Name() << " stands far under what is above it.";
            EXPECT_GE(rect.XMin(), area.XMin()) << item.Name();
            EXPECT_LE(rect.XMax(), area.XMax()) << item.Name();
            above = rect.YMin();
            shown.push_back(item.Name());
        }
        // The edge is now the bottom of the last visible child. It must not lie below the card's
        // own bottom, and less than 40 may be left between the two.
        EXPECT_GE(above, area.YMin()) << "The last of it sticks out of the card.";
        EXPECT_LT(above - area.YMin(), 40) << "The card runs on under its last button.";
        return shown;
    }
};

// Follows one balance through both places that spend it: 300 coins less 10 for the skin leave 290,
// and less 5 for the pack of gems leave 285.
TEST_F(EconomySample, BuysASkinInTheMarketAndGemsInTheShop) {
    Start();
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
    Progress().SetTotalScore(300);

    Press("Market");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::CategorizedMarket::CategorizedMarketMenu>());
    Press("Unlock");
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 290);
    const HyperCasualSetup::ItemSetData& skins = Progress().GetItemSet(*Set("skins"));
    // Which of the two is unlocked isn't fixed, so either one passes.
    EXPECT_TRUE(skins.HasItem(0) || skins.HasItem(1));  // The cheapest ones.
    Press("MarketBack");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());

    Press("Shop");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::FlatShop::FlatShopMenu>());
    Press("BuyPack");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 285);
    EXPECT_EQ(Progress().GetQuantityItemSet(*Set("gems"))[0], 5);
    Press("ShopBack");
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
}

// Coins and gems are both in hand, so the test can tell which of them the hat market takes: 9 gems
// less 6 leave 3, and the 300 coins stay whole.
TEST_F(EconomySample, BuysAHatForGemsInTheHatMarketOverTheCoinOne) {
    Start();
    Progress().SetTotalScore(300);
    Progress().GetQuantityItemSet(*Set("gems")).AddItem(0, 9);
    Press("Market");
    Press("HatsButton");
    Press("Unlock");
    RunFor(1.2f);
    EXPECT_EQ(Progress().GetQuantityItemSet(*Set("gems"))[0], 3);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 300) << "The hat was paid in coins.";
    const HyperCasualSetup::ItemSetData& hats = Progress().GetItemSet(*Set("hats"));
    // Unequal means that exactly one of the two is owned. A plain "or" would also pass if a single
    // payment gave both.
    EXPECT_TRUE(hats.HasItem(0) != hats.HasItem(1));
    // The search runs from the menu on top and over active objects alone, so that the page found
    // is the one the player sees and not a hidden one of another category.
    const auto page =
        Flow().TopMenu()->GetSceneObject().GetComponentInChildren<HyperCasualSetup::UI::CategorizedMarket::MarketPage>(
            Search::ActiveOnly);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->unlockButton->IsInteractable()) << "3 gems don't reach the second hat's price.";
    Press("SkinsButton");
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::CategorizedMarket::CategorizedMarketMenu>());
    EXPECT_FALSE(Scene::FindObject("HatGems")) << "The hat market stays over the coin one.";
    // The hats are opened once more so that the way back is tried from the hat market as well, and
    // it has to lead straight to the main menu rather than to the coin market beneath.
    Press("HatsButton");
    Press("HatBack");
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>()) << "Back on the hats leaves the market.";
}

// The 30 gems are enough for both hats, so the offer must end because nothing is left to unlock
// and not because the balance ran out.
TEST_F(EconomySample, OnceBothHatsAreOwnedThePageSaysSoInsteadOfOfferingAnother) {
    Start();
    Progress().GetQuantityItemSet(*Set("gems")).AddItem(0, 30);
    // Whether the hat page on top offers a hat at random, or says that they are all owned; never both.
    const auto offers = [this] {
        // The page is looked up anew on each call, because the market is closed and opened again
        // between calls. The hat page has to be on top by then, since the result is used at once.
        const auto page =
            Flow()
                .TopMenu()
                ->GetSceneObject()
                .GetComponentInChildren<HyperCasualSetup::UI::CategorizedMarket::MarketPage>(Search::ActiveOnly);
        const bool offered = page->unlockButton->GetSceneObject().IsActiveInHierarchy();
        const auto allOwned = page->GetComponent<UnlockOffer>()->allOwned;
        // Exactly one of the button and the notice may be active. This runs on each call, so the
        // callers need to check only the returned half.
        EXPECT_NE(offered, allOwned->IsActiveInHierarchy());
        return offered;
    };
    Press("Market");
    Press("HatsButton");
    for (int hat = 1; hat <= 2; ++hat) {
        SCOPED_TRACE(hat);
        EXPECT_TRUE(offers());
        Press("Unlock");
        RunFor(1.2f);
    }
    const HyperCasualSetup::ItemSetData& hats = Progress().GetItemSet(*Set("hats"));
    ASSERT_TRUE(hats.HasItem(0) && hats.HasItem(1));
    // One more step before looking, so that the page is judged after a frame has run with both
    // hats owned.
    Step();
    EXPECT_FALSE(offers()) << "The page still offers a hat at random, and its price.";
    // Opened again, the page sets itself up anew and still has nothing to offer.
    Press("HatBack");
    Press("Market");
    Press("HatsButton");
    EXPECT_FALSE(offers());
}

// The balance of 7 lies between the two prices, 5 and 10, so one pack is within reach and the
// other is not. Buying the first leaves 2, which is below both.
TEST_F(EconomySample, TheGemShopGreysThePacksTheCoinsDontReach) {
    Start();
    Progress().SetTotalScore(7);
    Press("Shop");
    const auto packs = Flow().TopMenu().As<HyperCasualSetup::UI::FlatShop::FlatShopMenu>();
    ASSERT_TRUE(packs);
    // Gives one flag for each pack in the order of the shop's contents. It asks the shop for its
    // buttons each time, because a purchase rebuilds them and buttons kept from before would tell
    // nothing about the new state.
    const auto buyable = [&] {
        std::vector<bool> each;
        for (const HyperCasualSetup::UI::FlatShop::ContentRef& pack : packs->Contents())
            each.push_back(pack.contentUpdater->GetShopElement()->buttons.at(0).button->IsInteractable());
        return each;
    };
    EXPECT_EQ(buyable(), (std::vector{true, false})) << "7 coins buy the pack of 5 at 5, not the one of 12 at 10.";

    // The greyed pack is tapped first, while the balance is still 7, so that a wrong purchase
    // would show in the coins before the allowed one changes them.
    Tap(*packs->Contents().at(1).contentUpdater->GetShopElement()->buttons.at(0).button);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 7) << "A greyed pack was bought.";
    Press(*packs->Contents().at(0).contentUpdater->GetShopElement()->buttons.at(0).button);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 2);
    EXPECT_EQ(buyable(), (std::vector{false, false})) << "The shop rebuilt after the purchase kept the old balance.";
}

// The one win here that comes from driving to the flag with nobody steering; the pause on the way
// also shows that the level goes on after Continue. What it pays must agree in three places: the
// progress, the won card and the main menu.
TEST_F(EconomySample, PlaysALevelToItsFlagAndShowsWhatItPaid) {
    Start();
    Press("Play");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::GameHud>());
    Press("Pause");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::PauseMenu>());
    Press("Continue");
    ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }, 12))
        << "The car didn't reach the flag.";
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 5);
    EXPECT_EQ(Shown("Won"), "Best run: 5 coins");
    RunFor(2);  // The gift bar runs first.
    Press("Home");
    EXPECT_EQ(Shown("Coins"), "5");
}

// Each win adds half a bar, so the fill ends at 0.5 after the first and at 1 after the second,
// which is when the gift comes up.
TEST_F(EconomySample, TheSecondWinFillsTheGiftBarWithAHatThatItShowsAndThenStartsAgain) {
    Start();
    Press("Play");
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
        Flow().CurrentPlayer()->FinishGame(true, 0);
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }));
        // The gift bar runs, and only forward, from where the last win left it.
        float drawn = 0;
        // The condition returns false throughout, so this runs for its full 2 seconds and serves
        // to look at the fill again and again on the way. The result is ignored, and the last fill
        // seen stays in "drawn" even if the bar goes away.
        RunUntil(
            [&] {
                if (const auto fill = Scene::FindObject("GiftFill")) {
                    const float now = fill->GetComponent<UI::Image>()->fillAmount;
                    EXPECT_GE(now, drawn) << "The gift bar ran back.";
                    drawn = now;
                }
                return false;
            },
            2);
        EXPECT_FLOAT_EQ(drawn, win * 0.5f);
        // After the first win the bar is half full and no gift comes over the card, so its rows
        // can be checked and Next pressed. After the second the gift covers the card and has to be
        // dealt with first.
        if (win == 1) {
            EXPECT_THAT(WonCardShows(),
                        testing::ElementsAre("Title", "Won", "GiftLabel", "Gift", "Gap", "Next", "Home"));
            Press("Next");
        }
    }
    ASSERT_TRUE(Scene::FindObject("PrizeIcon")) << "The full bar showed no gift.";
    // Taken while the gift is still up, and compared after Collect, because only the owned set
    // tells which of the two hats it was.
    const Ref<UI::Image> icon = Scene::FindObject("PrizeIcon")->GetComponent<UI::Image>();
    ASSERT_TRUE(icon->sprite) << "The gift shows no picture of what it is.";
    EXPECT_FALSE(Scene::FindObject("GiftBarAgain"));
    Press("Collect");
    RunFor(0.5f);
    const HyperCasualSetup::ItemSetData& hats = Progress().GetItemSet(*Set("hats"));
    EXPECT_TRUE(hats.HasItem(0) || hats.HasItem(1)) << "The collected hat isn't owned.";
    // One of the two is owned by now, as the check above demands, so not having hat 0 means that
    // it was hat 1.
    EXPECT_EQ(icon->sprite, Set("hats")->items[hats.HasItem(0) ? 0 : 1].sprite) << "The card showed another hat.";
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::GameOverMenu>());
    EXPECT_TRUE(Scene::FindObject("GiftBarAgain")) << "The full bar stays up after the gift.";
    EXPECT_FALSE(Scene::FindObject("GiftBar"));
    // The rows differ from those after the first win in the label alone: GiftAgainLabel has taken
    // the place of GiftLabel.
    EXPECT_THAT(WonCardShows(), testing::ElementsAre("Title", "Won", "GiftAgainLabel", "Gift", "Gap", "Next", "Home"));
}

// Looks for a wrong value that shows only for a moment, such as a full or empty bar in the first
// frame of a card. The fill has to stay between where the last win left it and where this one
// takes it.
TEST_F(EconomySample, EveryFrameOfAWonCardShowsTheBarAtAValueItHas) {
    Start();
    Press("Play");
    // Wins 1 and 2 fill the bar and give the hat; win 3 starts it again, from empty to half.
    const float from[] = {0, 0.5f, 0};
    const float to[] = {0.5f, 1, 0.5f};
    for (int win = 1; win <= 3; ++win) {
        SCOPED_TRACE(win);
        ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
        Flow().CurrentPlayer()->FinishGame(true, 0);
        // Starting from the old fill instead of 0 puts the first frame under the check too: on win
        // 2 a bar that began at 0 would fail against 0.5.
        float drawn = from[win - 1];
        RunUntil(
            [&] {
                // Frames before the won card comes up, and those in which the gift lies over it,
                // are left out.
                if (!IsOnTop<HyperCasualSetup::UI::GameOverMenu>()) return false;
                const bool again = bool(Scene::FindObject("GiftBarAgain"));
                if (const auto bar = Scene::FindObject("GiftBar")) {
                    EXPECT_FALSE(again) << "Both bars show at once.";
                    EXPECT_FALSE(Scene::FindObject("GiftAgainLabel"))
                        << "The card says the bar starts again over a running one.";
                    const float now = Scene::FindObject("GiftFill")->GetComponent<UI::Image>()->fillAmount;
                    EXPECT_GE(now, drawn) << "The gift bar showed more than it holds.";
                    EXPECT_LE(now, to[win - 1]) << "The gift bar showed more than it holds.";
                    drawn = now;
                }
                return false;
            },
            2);
        EXPECT_NEAR(drawn, to[win - 1], 1e-4);
        // The full bar of win 2 brings up the gift over the card, so it has to be collected before
        // Next can be pressed.
        if (win == 2) {
            Press("Collect");
            RunFor(0.5f);
        }
        Press("Next");
    }
}

TEST_F(EconomySample, AHatHadSinceTheBarChoseItIsNotGivenAndWithNoneLeftTheCardShowsNoBar) {
    Start();
    Press("Play");
    // Ends the current level as won and waits for the bar to finish. It returns nothing because
    // the ASSERT macros need a function without a return value.
    const auto win = [this] {
        ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
        Flow().CurrentPlayer()->FinishGame(true, 0);
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }));
        RunFor(2);  // The gift bar runs.
    };
    win();
    // Both hats are had otherwise, the one that the bar chose among them.
    HyperCasualSetup::ItemSetData& hats = Progress().GetItemSet(*Set("hats"));
    // Put in between the two wins: the bar has chosen its hat by then but isn't full yet, so the
    // second win finds its choice already owned and no other hat to fall back on.
    hats.AddItem(0);
    hats.AddItem(1);
    Press("Next");
    win();
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::GameOverMenu>()) << "A hat already owned was given again.";
    EXPECT_FALSE(Scene::FindObject("PrizeIcon"));
    // Neither a gift label nor the gift row is left, and the rows that remain have closed up, as
    // WonCardShows checks. Next must still lead on to a level, which the end of the test makes
    // sure of.
    EXPECT_THAT(WonCardShows(), testing::ElementsAre("Title", "Won", "Gap", "Next", "Home"));
    Press("Next");
    ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
}

TEST_F(EconomySample, NextAfterTheLastLevelPlaysTheLevelsAgainAndNeverTheChallenge) {
    Start();
    Press("Play");
    for (int win = 1; win <= 4; ++win) {
        SCOPED_TRACE(win);
        ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
        // Checked before each level is won, on the one that Play starts and on the three that Next
        // brings, by asking whether the player carries the challenge's data.
        EXPECT_FALSE(
            HyperCasualSetup::UI::ChallengeSystem::ChallengeGameComponentData::GetFromPlayer(*Flow().CurrentPlayer()))
            << "The challenge's level plays outside the challenge.";
        Flow().CurrentPlayer()->FinishGame(true, 0);
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }));
        RunFor(2);
        // The gift comes up only on a win that fills the bar, so it is collected where it shows
        // and passed over otherwise.
        if (Scene::FindObject("Collect")) {
            Press("Collect");
            RunFor(0.5f);
        }
        EXPECT_FALSE(Scene::FindObject("ChallengeResult"));
        Press("Next");
    }
}

// Declining must not lose the gift: the card gains a Reclaim row under the bar's, and pressing it
// brings the same prize menu back.
TEST_F(EconomySample, AGiftPassedUpWaitsOnTheWonCardUnderItsBar) {
    Start();
    Press("Play");
    for (int win = 1; win <= 2; ++win) {
        ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
        Flow().CurrentPlayer()->FinishGame(true, 0);
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }));
        RunFor(2);  // The gift bar runs.
        if (win == 1) Press("Next");
    }
    Press("Decline");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::GameOverMenu>());
    EXPECT_THAT(WonCardShows(),
                testing::ElementsAre("Title", "Won", "GiftAgainLabel", "Gift", "Reclaim", "Gap", "Next", "Home"));
    Press("Reclaim");
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::PrizeDisplayMenu>()) << "The gift didn't show again.";
}

TEST_F(EconomySample, EnergyPaysForPlaysAndAFailedAdGivesNoneButSaysSo) {
    Start();
    const auto module = HyperCasualSetup::LevelEnergySystem::LevelEnergyModule::GetInstance(*context);
    ASSERT_TRUE(module);
    Press("Play");
    ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
    EXPECT_EQ(module->Energy(), 4);

    // Takes the 4 that are left straight out, so that the next Play can't be paid for and has to
    // bring up the energy panel instead.
    module->TryRemoveEnergy(4);
    Flow().CurrentPlayer()->FinishGame(true, 0);
    ASSERT_TRUE(RunUntil([this] { return bool(Scene::FindObject("Home")); }));
    RunFor(2);  // The gift bar runs first.
    Press("Home");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
    Press("Play");
    ASSERT_TRUE(Scene::FindObject("EnergyPanel"));
    EXPECT_FALSE(Scene::FindObject("AdNoticePill"));
    Press("EnergyAd");
    // The notice has to be up 1 second after the press and gone 2 seconds later, with the energy
    // still at 0.
    RunFor(1);  // Without ads the claim fails.
    EXPECT_EQ(module->Energy(), 0);
    EXPECT_TRUE(Scene::FindObject("AdNoticePill")) << "The failed ad went unsaid.";
    RunFor(2);
    EXPECT_FALSE(Scene::FindObject("AdNoticePill")) << "The notice stayed up.";
    Press("EnergyClose");
    RunFor(0.5f);
    EXPECT_FALSE(Scene::FindObject("EnergyPanel"));
}

// It takes four taps to get through the show: one on the box for the first prize, then three on
// the cards, of which the last lays all three prizes out together. A further tap on the prompt
// ends it and credits them.
TEST_F(EconomySample, OpensTheBoxPrizeByPrizeAndAsksToGoOnOnlyOnceAllAreOut) {
    Start();
    Press("Boxes");
    const auto boxes = Flow().TopMenu().As<HyperCasualSetup::BoxOpening::BoxOpeningMenu>();
    ASSERT_TRUE(boxes);
    EXPECT_LT(Testing::PixelOf("Box").y, Testing::PixelOf("Cards").y - 100) << "The cards come up out of the box.";
    const auto promptIsUp = [] { return bool(Scene::FindObject("GoOn")); };
    const auto nextIsUp = [] { return bool(Scene::FindObject("NextPrize")); };

    // All three signs have to agree: the lid is gone, and both the glow and the mouth are there.
    const auto looksOpen = [] {
        return !Scene::FindObject("Lid") && Scene::FindObject("BoxGlow") && Scene::FindObject("BoxMouth");
    };
    EXPECT_TRUE(Scene::FindObject("Lid") && !Scene::FindObject("BoxGlow")) << "The box looks open before its tap.";

    Tap("Box");
    for (int prize = 1; prize <= 3; ++prize) {
        SCOPED_TRACE(prize);
        RunFor(0.4f);
        ASSERT_EQ(boxes->Visuals().size(), 1u) << "Each tap brings out the next prize alone.";
        EXPECT_TRUE(looksOpen()) << "Between prizes the box doesn't look opened.";
        EXPECT_FALSE(promptIsUp()) << "\"Tap to go on\" shows while prizes are still to come.";
        EXPECT_TRUE(nextIsUp());
        Tap("Cards");
    }
    RunFor(0.4f);
    EXPECT_EQ(boxes->Visuals().size(), 3u) << "The box's prizes lie out together.";
    EXPECT_TRUE(promptIsUp());
    EXPECT_FALSE(nextIsUp());
    // Read just before the closing tap, so that the 6 gems found afterwards are known to come from
    // ending the show and not from turning up the prizes.
    EXPECT_EQ(Progress().GetQuantityItemSet(*Set("gems"))[0], 0) << "Nothing is credited before the show ends.";

    Tap("GoOn");
    Settle();
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
    EXPECT_EQ(Progress().GetQuantityItemSet(*Set("gems"))[0], 6);
    EXPECT_TRUE(Progress().GetItemSet(*Set("skins")).HasItem(2)) << "The box's skin is the car's to wear.";
}

TEST_F(EconomySample, PlaysTheOpenChallengeFromItsListAndTakesItsStars) {
    Start();
    // A balance over a thousand, so that the separator in the shown number is checked as well.
    Progress().SetTotalScore(1200);
    Progress().GetQuantityItemSet(*Set("gems")).AddItem(0, 4);
    Press("Challenges");
    ASSERT_TRUE(Scene::FindObject("ChallengeName"));
    EXPECT_EQ(Shown("ChallengeCoins"), "1,200") << "The list hides the main menu's balances, so it shows its own.";
    EXPECT_EQ(Shown("ChallengeGems"), "4");
    Press("FreePlay");
    ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
    EXPECT_EQ(Flow().CurrentPlayer()->level->Name(), "sprint");
    // The car jumps the gap on a tap while the hint is up; the level hears the finger once a physics step.
    RunFor(0.2f);
    ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("jump_hint")); }, 3));
    Testing::Finger().Press({225, 300}).MoveBy({0, 1}, 3).Release();
    ASSERT_TRUE(RunUntil([this] { return IsOnTop<HyperCasualSetup::UI::GameOverMenu>(); }, 12))
        << "The car didn't reach the flag.";
    EXPECT_EQ(Flow().CurrentPlayer()->LevelChallenge(), 3) << "Every star of the way is taken.";
    // Coins and stars are counted apart. If the 3 stars paid too, the score would come out above
    // 7.
    EXPECT_EQ(Flow().CurrentPlayer()->Score(), 7) << "Every coin is taken too, and no star pays.";
    EXPECT_EQ(Shown("ResultBest"), "Best run: 3 stars");
    EXPECT_THAT(WonCardShows(), testing::Contains("ChallengeResult"));
}

TEST_F(EconomySample, AFallInTheChallengeSaysSoAndPlaysItAgainOnlyWhenAsked) {
    Start();
    Press("Challenges");
    Press("FreePlay");
    ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
    // The retry has to come first, since it stays within the challenge and gives the second round
    // its run, while the menu button leaves it.
    for (const bool again : {true, false}) {
        SCOPED_TRACE(again ? "again" : "menu");
        // Kept so that the wait after TryAgain can tell the new run from this one; a player merely
        // being there could still be the lost one.
        const Ref<HyperCasualSetup::BaseLevelPlayer> level = Flow().CurrentPlayer();
        ASSERT_EQ(level->level->Name(), "sprint");
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<LostLevelMenu>(); }, 8))
            << "The car that never jumped fell unsaid.";
        EXPECT_FALSE(level->SaveData()->completed);
        Settle();
        EXPECT_FALSE(Scene::FindObject("SecondsLeft")) << "The clock of the lost run shows behind its screen.";
        EXPECT_FALSE(Scene::FindObject("Stars"));
        if (!again) {
            Press("LostMenu");
            EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
            break;
        }
        Press("TryAgain");
        ASSERT_TRUE(RunUntil([this, &level] { return Flow().CurrentPlayer() && Flow().CurrentPlayer() != level; }, 5))
            << "The challenge isn't played again.";
        Settle();
        EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::GameHud>());
        EXPECT_TRUE(Scene::FindObject("SecondsLeft")) << "The new run shows no clock.";
    }
    // Tries from the list stay free however many were played.
    for (int play = 0; play < 3; ++play) {
        SCOPED_TRACE(play);
        Press("Challenges");
        Press("FreePlay");
        // Waits for the player and the HUD together, because Pause is pressed on the HUD right
        // after.
        ASSERT_TRUE(RunUntil([this] { return Flow().CurrentPlayer() && IsOnTop<HyperCasualSetup::UI::GameHud>(); }, 5));
        Press("Pause");
        Press("Quit");
        ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
    }
}

}  // namespace
}  // namespace Korvel::Samples
