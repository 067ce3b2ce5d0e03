/*
 * Checks wallets, the currency store of a running level, and what builds on them: the save, money
 * reports, payments from menus and the rows that show a balance. A persistent wallet writes each
 * change into the game's progress, and a loose one keeps it to itself. The fixture boots a game
 * whose context records money reports, and makes wallets under its player; the tests then compare
 * the wallet, the save and the reports after each change.
 */
#include "engine/ui/text/text.h"
#include "frame/menus/base_menu.h"
#include "frame/wallet/menu_payment_module.h"
#include "frame/wallet/ui_money_extension.h"
#include "frame/wallet/wallet_component.h"
#include "support/game_test.h"

namespace Korvel::IdleGame {
namespace {

using HyperCasualSetup::ItemSet;
using HyperCasualSetup::UI::MenuPaymentModule;

/// Notes the money that the game reports.
class RecordingContext final : public HyperCasualSetup::GameContext {
public:
    void FireMoneyTransaction(const std::string& eventName, float amount, const std::string& source) override {
        transactions.push_back(fmt::format("{} {} {}", eventName, amount, source));
    }

    std::vector<std::string> transactions;
};

class Wallets : public Testing::GameTest {
protected:
    // The context type is registered before Boot, which finds it by name. The item set gets a path
    // of its own because the money extension below names it in its text.
    void SetUp() override {
        Assets().Types().Add<RecordingContext>("RecordingContext");
        Assets().AddText("test/gems", R"({"type": "ItemSet", "stackable": true,
            "items": [{"name": "Gem"}, {"name": "Ruby"}, {"name": "Pearl"}]})");
        gems = Assets().Load<ItemSet>("test/gems");
        Boot({.contextType = "RecordingContext"});
    }

    // The wallet is made under the player, since one outside a level refuses to start. The
    // listener is added before initialisation, so an event raised by that would be counted too.
    WalletComponent& MakeWallet(bool persistent) {
        SceneObject& object = SceneObject::Create("Purse", Player().GetTransform());
        WalletComponent& wallet = WalletComponent::Create(Player(), object, gems, persistent);
        wallet.onChange += Unbound([this](WalletComponent&) { ++changes; });
        return wallet.EnsureInitialization();
    }
    // Fetched from the progress on each call, so the tests see its present state.
    HyperCasualSetup::QuantityItemSetData& Saved() const { return Progress().GetQuantityItemSet(*gems); }
    // Goes through the save's own enumerator, which leaves out items whose count is zero.
    std::vector<std::pair<int, int>> SavedPairs() const {
        std::vector<std::pair<int, int>> pairs;
        for (const auto [id, count] : Saved().GetQuantityEnumerator()) pairs.emplace_back(id, count);
        return pairs;
    }
    std::vector<std::string>& Reported() const { return context.As<RecordingContext>()->transactions; }

    Ref<ItemSet> gems;
    int changes = 0;
};

TEST_F(Wallets, APersistentWalletMirrorsItsWholeContentIntoTheSave) {
    WalletComponent& wallet = MakeWallet(true);
    wallet.Change({0, 3}, "");
    wallet.Change({1, 5}, "");
    EXPECT_EQ(SavedPairs(), (std::vector<std::pair<int, int>>{{0, 3}, {1, 5}}));

    // Taking the last of an item removes its entry from the listed save, while the wallet itself
    // answers 0.
    wallet.Change({0, -3}, "");
    EXPECT_EQ(SavedPairs(), (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(wallet.GetAmount(0), 0);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(wallet.GetSceneObject().Tag(), WalletComponent::c_tag);
}

TEST_F(Wallets, APersistentWalletKeepsWhatWasGrantedElsewhere) {
    WalletComponent& wallet = MakeWallet(true);
    wallet.Change({0, 2}, "");
    // Item 1 goes into the save behind the wallet's back. The next change to item 0 must not wipe
    // it out by writing the wallet's older view over the save.
    Saved().AddItem(1, 4);
    wallet.Change({0, 1}, "");
    EXPECT_EQ(SavedPairs(), (std::vector<std::pair<int, int>>{{0, 3}, {1, 4}}));
}

TEST_F(Wallets, ChangesThatDoNothingRaiseNothing) {
    WalletComponent& wallet = MakeWallet(true);
    wallet.Change({0, 7}, "");
    // The first change was a real one; the count starts again for the two that follow.
    changes = 0;
    wallet.Change({0, 0}, "shop");
    // With 7 held, taking 10 is refused as a whole. The amount isn't cut down to what is there.
    wallet.Change({0, -10}, "shop");
    EXPECT_EQ(wallet.GetAmount(0), 7);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(Wallets, OnlyAPersistentWalletWithASourceReportsMoney) {
    WalletComponent& kept = MakeWallet(true);
    WalletComponent& loose = MakeWallet(false);
    // Of the three changes this is the one to be reported: the next has no source, and the last is
    // in a wallet that isn't persistent. The save gets 4 + 1 = 5 of item 0 and none of item 1.
    kept.Change({0, 4}, "pickup");
    kept.Change({0, 1}, "");
    loose.Change({1, 9}, "pickup");
    EXPECT_EQ(Reported(), std::vector<std::string>{"money 4 pickup"});
    EXPECT_EQ(SavedPairs(), (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(loose.GetAmount(1), 9);
}

TEST_F(Wallets, WholeClustersMoveAllOrNothing) {
    WalletComponent& wallet = MakeWallet(false);
    HyperCasualSetup::ItemCluster price(gems);
    price.Add(0, 2);
    price.Add(2, 1);
    // Starts as true to show that a successful Add clears it.
    bool mismatch = true;
    wallet.Add(price, mismatch);
    EXPECT_FALSE(mismatch);
    // The price now asks for two of item 2 while the wallet holds one. There is enough of item 0,
    // yet the whole removal fails.
    price.Add(2, 1);
    EXPECT_FALSE(wallet.TryRemove(price, mismatch));
    EXPECT_EQ(wallet.GetAmount(2), 1);

    // This cluster is empty, so no amount can be lacking; it is refused for belonging to another
    // item set, which the flag tells apart from a plain shortage.
    const HyperCasualSetup::ItemCluster foreign(Assets().Load<ItemSet>(AddText(R"({"type": "ItemSet"})")));
    EXPECT_FALSE(wallet.HasEnough(foreign, mismatch));
    EXPECT_TRUE(mismatch);
}

TEST_F(Wallets, AWalletOutsideALevelCantStart) {
    const Ref<WalletComponent> stray = Spawn<WalletComponent>(R"({"WalletComponent": {"persistent": true}})");
    // Starting on its own, the wallet logs an error and stays uninitialised. Asked directly, it
    // throws instead.
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("must be instantiated under a")));
    EXPECT_FALSE(stray->Initialized());
    EXPECT_THROW(stray->EnsureInitialization(), InvalidOperation);
}

TEST_F(Wallets, ThePaymentModulePaysCoinsCurrencyAndCustomBalances) {
    // Left at its defaults, the module pays from the total score.
    MenuPaymentModule coins;
    Progress().SetTotalScore(99.9f);
    // The balance is shown in whole coins, rounded down from 99.9, but the payment keeps the
    // fraction: 99.9 - 30 = 69.9.
    EXPECT_EQ(coins.GetCurrent(Game()), 99);
    coins.Change(Game(), nullptr, "shop", -30);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 69.9f);

    MenuPaymentModule currency{.type = MenuPaymentModule::PaymentType::Currency, .currency = {gems, 1}};
    WalletComponent& wallet = MakeWallet(true);
    // Without a source, so it doesn't appear among the reports checked at the end.
    wallet.Change({1, 8}, "");
    // The wallet pays, 8 - 5 = 3, and because it is persistent the save that GetCurrent reads
    // follows.
    currency.Change(Player(), wallet, "shop", -5);
    EXPECT_EQ(wallet.GetAmount(1), 3);
    EXPECT_EQ(currency.GetCurrent(Game()), 3);

    // Without a wallet, as in the main menu, the save pays, and can't go below zero.
    currency.Change(Game(), nullptr, "shop", -2);
    // The payment before left 1, so this one is refused, not cut to 1, and makes no report. That
    // is why "money -2 shop" appears once in the list.
    currency.Change(Game(), nullptr, "shop", -2);
    EXPECT_EQ(currency.GetCurrent(Game()), 1);
    currency.Change(Game(), nullptr, "shop", 4);
    EXPECT_EQ(currency.GetCurrent(Game()), 5);
    EXPECT_EQ(Reported(),
              (std::vector<std::string>{"money -30 shop", "money -5 shop", "money -2 shop", "money 4 shop"}));
}

class MoneyExtensions : public Wallets {
protected:
    // The number goes into showCurrencyIfEmpty, where -1 asks for no row. Double braces are how
    // fmt writes a single one, so the JSON's own braces are doubled.
    Ref<UI::UIMoneyExtension> MakeExtension(int showIfEmpty) {
        const auto extension = Spawn<UI::UIMoneyExtension>(fmt::format(
            R"({{"UIMoneyExtension": {{"costCollection": {{"itemRes": "#Row"}}, "currencies": "test/gems",
                 "showCurrencyIfEmpty": {}}},
                "children": {{"Row": {{"UIItem": {{"texts": ["#Amount"]}}, "active": false,
                              "children": {{"Amount": {{"Text": {{}}}}}}}}}}}})",
            showIfEmpty));
        menu = Spawn<Korvel::UI::BaseMenu>(R"({"BaseMenu": {}})");
        // The menu is tied to the booted game's flow before a test passes it to Prepare. A second
        // call replaces the menu member with a new one.
        menu->SetMenuManager(Ref(Flow()));
        return extension;
    }
    // Reads the first text of each row in the order shown, which makes both the number of rows and
    // their amounts checkable at once.
    static std::vector<std::string> Rows(UI::UIMoneyExtension& extension) {
        std::vector<std::string> rows;
        for (int i = 0; i < extension.costCollection.Count(); ++i) {
            rows.push_back(extension.costCollection[i]->TryGetText(0)->GetText());
        }
        return rows;
    }

    Ref<Korvel::UI::BaseMenu> menu;
};

TEST_F(MoneyExtensions, ShowTheSaveUntilTheMainWalletIsPublished) {
    Saved().AddItem(2, 6);
    const Ref<UI::UIMoneyExtension> extension = MakeExtension(-1);
    // No main wallet is known yet, so the rows come from the save, and the extension is listed
    // with the player to wait for one.
    extension->Prepare(*menu);
    EXPECT_EQ(Rows(*extension), std::vector<std::string>{"6"});
    EXPECT_EQ(UI::UIMoneyExtension::GetExtensions(Player()).extensions.size(), 1);

    WalletComponent& wallet = MakeWallet(false);
    wallet.Change({0, 1500}, "");
    // Publishing hands the wallet to the waiting extension and empties the list. The 6 from the
    // save gives way to the wallet's 1500.
    UI::UIMoneyExtension::SetMainWallet(Player(), wallet);
    EXPECT_EQ(Rows(*extension), std::vector<std::string>{"1500"});
    EXPECT_TRUE(UI::UIMoneyExtension::GetExtensions(Player()).extensions.empty());

    // The extension now listens to the wallet, so a new currency adds a row without another
    // Prepare.
    wallet.Change({1, 2}, "");
    EXPECT_EQ(Rows(*extension), (std::vector<std::string>{"1500", "2"}));
}

TEST_F(MoneyExtensions, AnEmptyWalletShowsOneZeroRowOnlyWhenAsked) {
    WalletComponent& wallet = MakeWallet(false);
    // Published first this time, so Prepare finds the wallet at once and has no need to wait.
    UI::UIMoneyExtension::SetMainWallet(Player(), wallet);
    const Ref<UI::UIMoneyExtension> withRow = MakeExtension(2);
    withRow->Prepare(*menu);
    EXPECT_EQ(Rows(*withRow), std::vector<std::string>{"0"});
    const Ref<UI::UIMoneyExtension> without = MakeExtension(-1);
    without->Prepare(*menu);
    EXPECT_TRUE(Rows(*without).empty());
}

TEST(CostFormat, ShortensLargeAmounts) {
    // One decimal at most, and none when it would be zero: 1500 becomes 1.5K but 1000 becomes 1K.
    // Amounts below a thousand stay as they are.
    const UI::MultipleCostPanel::FormatModule format{.enable = true, .decimalCount = 1};
    const std::vector<std::pair<float, std::string>> cases{
        {1000, "1K"}, {1500, "1.5K"}, {2500000, "2.5M"}, {999, "999"}, {0, "0"}};
    for (const auto& [cost, text] : cases) EXPECT_EQ(format.Format(cost), text) << cost;

    UI::MultipleCostPanel panel;
    EXPECT_EQ(panel.FormatCurrency(12345), "12345");
    panel.currencyFormat = "{0} gems";
    EXPECT_EQ(panel.FormatCurrency(7), "7 gems");
    // An enabled format module wins over the text pattern: 12345 is 12.345 thousand, shown as
    // 12.3K without "gems".
    panel.formatModule = format;
    EXPECT_EQ(panel.FormatCurrency(12345), "12.3K");
}

}  // namespace
}  // namespace Korvel::IdleGame
