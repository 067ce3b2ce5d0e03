/*
 * Buys upgrades through the incremental menu and checks button texts, button states, payment and
 * the order of notifications. The fixture loads a set of three upgrades, spawns a menu with two
 * buttons and logs the calls of both kinds of listeners. A test sets the balance, prepares the
 * menu with the item group, and then clicks; the click pays from the total score, from a wallet or
 * with an ad. The last test lets an extension create and fill the menu by itself.
 */
#include "economy/register_types.h"
#include "economy/upgrades/incremental_extension.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/wallet/ui_money_extension.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

/// Offers an ad for every upgrade, and keeps the answer for the test to give.
class TestAdHandler final : public Object, public IncrementalMenu::IAddHandler {
public:
    bool ShouldOfferAdd(IncrementalMenu&, const ItemPath&, int) override { return true; }
    void ShowAdd(IncrementalMenu&, const ItemPath& path, int level, Callback<void(bool)> result) override {
        shown.push_back(fmt::format("{} {}", path.id, level));
        // Kept rather than called, so that a test can look at the menu while the ad is still
        // running.
        answer = std::move(result);
    }

    std::vector<std::string> shown;
    Callback<void(bool)> answer;
};

class Upgrades : public Testing::GameTest {
protected:
    Upgrades() : GameTest(RegisterEconomyTypes) {}

    void SetUp() override {
        // Costs rise by costIncreaseForLevel for each level: Damage costs 10 at level 0 and 10 + 5
        // = 15 at level 1. FireRate begins at level 2.
        Assets().AddText("test/upgrades", R"({"type": "ItemSet", "stackable": true, "items": [
            {"name": "Damage", "cost": 10, "costIncreaseForLevel": 5},
            {"name": "FireRate", "cost": 20, "defaultLevel": 2},
            {"name": "Income", "cost": 1}]})");
        upgrades = Assets().Load<ItemSet>("test/upgrades");
        group = ItemGroupData::Create(upgrades);
        Boot();
        // Two buttons for three upgrades, so Income isn't shown. The maximum levels go by index: 5
        // for Damage, 3 for FireRate. The button is an inactive template, and the order of its
        // texts is the one that Texts reads.
        menu = Spawn<IncrementalMenu>(R"({"IncrementalMenu": {"buttons": {"itemRes": "#Button"}, "maxLevels": [5, 3],
            "itemCount": 2, "closeButton": "#Close"},
            "children": {"Close": {"Button": {}},
                         "Button": {"active": false, "UIItem": {"texts": ["#Level", "#Cost", "#Name"], "buttons": ["#Buy"]},
                                    "children": {"Level": {"Text": {}}, "Cost": {"Text": {}}, "Name": {"Text": {}},
                                                 "Buy": {"Button": {}}}}}})");
        Flow().EnsureRegistration(menu);
        menu->SetEnabled(true);
        // Both listeners write to one list, which makes their order visible.
        menu->onIncrementalUpdate += Unbound([this](int index) { calls.push_back(fmt::format("menu {}", index)); });
        IncrementalListeners::Register(Player(), Unbound([this](IncrementalMenu&, int index) {
                                           calls.push_back(fmt::format("level {}", index));
                                       }));
    }

    Korvel::UI::UIItem& ButtonAt(int index) const { return *menu->buttons[index]; }
    std::string Texts(int index) const {
        const Korvel::UI::UIItem& button = ButtonAt(index);
        return fmt::format("{} / {} / {}", button.TryGetText(0)->GetText(), button.TryGetText(1)->GetText(),
                           button.TryGetText(2)->GetText());
    }
    // Calls the button's event directly, without going through pointer input or any check of
    // whether it can be pressed.
    void Click(int index) const { ButtonAt(index).buttons[0].button->onClick(); }
    // Levels count from 0 here, while the button shows one more.
    int Level(int id) const { return IncrementalMenu::GetIncrementalLevel(Game(), {upgrades, id}); }

    Ref<ItemSet> upgrades;
    std::shared_ptr<ItemGroupData> group;
    Ref<IncrementalMenu> menu;
    std::vector<std::string> calls;
};

TEST_F(Upgrades, ButtonsShowLevelCostAndWhetherTheyCanBeBought) {
    Progress().SetTotalScore(20);
    menu->Prepare(*group);
    ASSERT_EQ(menu->buttons.Count(), 2);
    EXPECT_EQ(Texts(0), "Level 1 / 10 / Damage");
    // The default level 2 is shown as 3.
    EXPECT_EQ(Texts(1), "Level 3 / 20 / FireRate");
    EXPECT_EQ(ButtonAt(0).CurrentState(), IncrementalMenu::Affordable);  // The balance is exactly the cost.
    EXPECT_EQ(ButtonAt(1).CurrentState(), IncrementalMenu::Affordable);
    EXPECT_EQ(menu->GetItemPath(1).id, 1);
    EXPECT_THROW(menu->GetItemPath(2), std::out_of_range);

    Progress().SetTotalScore(9);
    // The default 2 and the one added make 3, the maximum. Maxed wins over TooExpensive, though 9
    // wouldn't pay for the upgrade either.
    Progress().GetQuantityItemSet(*upgrades).AddItem(1, 1);
    menu->Prepare(*group);
    EXPECT_EQ(ButtonAt(0).CurrentState(), IncrementalMenu::TooExpensive);
    EXPECT_EQ(ButtonAt(1).CurrentState(), IncrementalMenu::Maxed);
}

TEST_F(Upgrades, APurchasePaysTheOldLevelsCostAndTellsTheMenuThenTheLevel) {
    Progress().SetTotalScore(100);
    int scoreChanges = 0;
    Player().OnScoreChange += Unbound([&](BaseLevelPlayer&, float) { ++scoreChanges; });
    menu->Prepare(*group);
    menu->Prepare(*group);  // A second preparation adds no second listener.
    Click(0);
    // Paid once, at the price of the level that was left: 100 - 10 = 90. A second listener would
    // have bought twice.
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 90);
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu 0", "level 0"}));
    EXPECT_EQ(Texts(0), "Level 2 / 15 / Damage");
    // The purchase draws on the total score and leaves the score of the level alone, although the
    // change event is raised for it.
    EXPECT_EQ(Player().Score(), 0);
    EXPECT_EQ(scoreChanges, 2);

    int closes = 0;
    menu->handleClose += Unbound([&](IncrementalMenu&) { ++closes; });
    menu->closeButton->onClick();
    EXPECT_EQ(closes, 1);
}

TEST_F(Upgrades, AClickChecksTheBalanceItFinds) {
    Progress().SetTotalScore(10);
    menu->Prepare(*group);
    // The button still looks affordable, as nothing has prepared the menu since. The click must
    // look at the balance again, refuse, and correct the state.
    Progress().SetTotalScore(5);
    Click(0);
    EXPECT_EQ(Level(0), 0);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 5);
    EXPECT_EQ(ButtonAt(0).CurrentState(), IncrementalMenu::TooExpensive);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Upgrades, AnAdGrantsTheUpgradeOnlyWhenItSucceeds) {
    TestAdHandler handler;
    // The handler lives on the test's stack and the menu only refers to it, so no click may follow
    // once the test has ended.
    menu->SetAddHandler(Ref<IncrementalMenu::IAddHandler>(&handler));
    menu->Prepare(*group);
    ASSERT_EQ(ButtonAt(0).CurrentState(), IncrementalMenu::OfferAd);

    Click(0);
    // Blocked while the ad runs, so that no second click can start another; either answer frees
    // the menu.
    EXPECT_FALSE(menu->Interactable());
    handler.answer(false);
    EXPECT_TRUE(menu->Interactable());
    EXPECT_EQ(Level(0), 0);

    Click(0);
    handler.answer(true);
    EXPECT_EQ(Level(0), 1);
    // The ad is the whole price: the upgrade is granted on an empty balance.
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 0);
    // Both ads were for level 0, since the failed one raised nothing.
    EXPECT_EQ(handler.shown, (std::vector<std::string>{"0 0", "0 0"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"menu 0", "level 0"}));
}

TEST_F(Upgrades, PaysInTheMainWalletsCurrency) {
    Assets().AddText("test/gems", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}]})");
    const Ref<ItemSet> gems = Assets().Load<ItemSet>("test/gems");
    IdleGame::WalletComponent& wallet =
        IdleGame::WalletComponent::Create(Player(), SceneObject::Create("Purse", Player().GetTransform()), gems, true);
    // Twelve gems, of which the first level of Damage takes 10 and leaves 2.
    wallet.EnsureInitialization().Change({0, 12}, "");
    IdleGame::UI::UIMoneyExtension::SetMainWallet(Player(), wallet);
    // The price comes from the upgrade as before; the payment module only decides what it is paid
    // in.
    menu->paymentModule = {.type = MenuPaymentModule::PaymentType::Currency, .currency = {gems, 0}};
    menu->Prepare(*group);
    Click(0);
    EXPECT_EQ(wallet.GetAmount(0), 2);
    EXPECT_EQ(Level(0), 1);
}

TEST_F(Upgrades, TheExtensionShowsItsMenuFromItsStartLevel) {
    const Ref<BaseMenu> host = Spawn<BaseMenu>(R"({"BaseMenu": {}})");
    Flow().EnsureRegistration(host);
    const auto extension = Spawn<IncrementalExtension>(R"({"IncrementalExtension": {"_set": "test/upgrades",
        "active": true, "startLevel": 2}})");
    // The menu serves as the template for the one that the extension creates.
    extension->incrementalMenuRes = menu;

    extension->Prepare(*host);  // The first level is the last opened one.
    ASSERT_NE(extension->IncrementalMenuInstance(), nullptr);
    const Ref<IncrementalMenu> shown = extension->IncrementalMenuInstance()->Menu();
    // Below the start level of 2 the menu exists but has not been filled.
    EXPECT_EQ(shown->buttons.Count(), 0);

    extension->startLevel = 1;
    extension->Prepare(*host);
    // Read through the reference taken before, which shows that the second preparation fills the
    // same menu and doesn't create another.
    EXPECT_EQ(shown->buttons.Count(), 2);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI
