#include "economy/market/categorized_market_menu.h"
#include "economy/shop/flat_shop_menu.h"
#include "engine/assets/scene_load.h"
#include "engine/core/screen.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_set.h"
#include "frame/screens/main_menu.h"
#include "level/model/level.h"
#include "samples/register_types.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

using Testing::Tap;

/// Plays the economy sample with taps, as a player would.
class EconomySample : public Testing::WorldTest {
protected:
    EconomySample() : WorldTest(RegisterSampleTypes) {}

    void Start() {
        Screen::Resize(450, 800);
        LoadScene("samples/economy");
        ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("Game")); }));
        context = Scene::FindObject("Game")->GetComponent<HyperCasualSetup::AGameContext>();
        ASSERT_TRUE(RunUntil([this] { return bool(context->GetMenuManager()); })) << "The game didn't start.";
        Settle();
    }
    void Settle() {
        ASSERT_TRUE(RunUntil([this] { return Flow().IsTopAndReady(Flow().TopMenu()); })) << "The flow stayed busy.";
    }
    void Press(std::string_view button) {
        Tap(button);
        Settle();
    }
    HyperCasualSetup::FlowController& Flow() const { return *context->GetMenuManager(); }
    template <class T>
    bool IsOnTop() const {
        return bool(Flow().TopMenu().As<T>());
    }
    HyperCasualSetup::AGameProgress& Progress() const { return context->GameProgressValue(); }
    Ref<HyperCasualSetup::ItemSet> Set(const std::string& name) const {
        return Assets().Load<HyperCasualSetup::ItemSet>("samples/economy/" + name);
    }

    Ref<HyperCasualSetup::AGameContext> context;
};

TEST_F(EconomySample, BuysASkinInTheMarketAndGemsInTheShop) {
    Start();
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
    Progress().SetTotalScore(300);

    Press("Market");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::CategorizedMarket::CategorizedMarketMenu>());
    Press("Unlock");
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 200);
    const HyperCasualSetup::ItemSetData& skins = Progress().GetItemSet(*Set("skins"));
    EXPECT_TRUE(skins.HasItem(0) || skins.HasItem(1));  // The cheapest ones.
    Press("MarketBack");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());

    Press("Shop");
    ASSERT_TRUE(IsOnTop<HyperCasualSetup::UI::FlatShop::FlatShopMenu>());
    Press("BuyPack");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 150);
    EXPECT_EQ(Progress().GetQuantityItemSet(*Set("gems"))[0], 5);
    Press("ShopBack");
    EXPECT_TRUE(IsOnTop<HyperCasualSetup::UI::MainMenu>());
}

TEST_F(EconomySample, PlaysTheOpenChallengeFromItsList) {
    Start();
    Press("Challenges");
    ASSERT_TRUE(Scene::FindObject("ChallengeName"));
    Press("FreePlay");
    ASSERT_TRUE(RunUntil([this] { return bool(Flow().CurrentPlayer()); }));
    EXPECT_EQ(Flow().CurrentPlayer()->level->Name(), "sprint");
}

}  // namespace
}  // namespace Korvel::Samples
