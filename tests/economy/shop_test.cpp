/*
 * Drives the shop menu with a creator whose entries the test sets and with updaters that log when
 * they are attached and detached. An entry pairs a template index with an updater; on preparing,
 * the menu takes an element of that template, from its pool where it can, and attaches the updater
 * to it. The tests compare the visible elements, the log and the number of instances, and then buy
 * something to see the shop rebuilt.
 */
#include "economy/shop/flat_shop_menu.h"
#include "economy_game.h"
#include "engine/ui/text/text.h"
#include "frame/payment/score_payment_module.h"

namespace Korvel::HyperCasualSetup::UI::FlatShop {
namespace {

/// Writes its label into text 0 of its element, and notes what it is told.
class LabelUpdater final : public AContentUpdater {
public:
    LabelUpdater(std::string label, std::vector<std::string>& log) : _label(std::move(label)), _log(log) {}

protected:
    void OnAttachContent(AGameContext&) override {
        // The element is already set when the updater is attached, so its texts can be written
        // here.
        GetShopElement()->TryGetText(0)->SetText(_label);
        _log.push_back("attach " + _label);
    }
    void OnDetachContent() override { _log.push_back("detach " + _label); }

private:
    std::string _label;
    std::vector<std::string>& _log;
};

/// Shows the entries that the test sets, or keeps the shown ones while it sets none.
class ListCreator final : public AContentCreator {
public:
    // An empty optional tells the menu to keep what it shows, which is not the same as an empty
    // list.
    std::optional<std::vector<ContentRef>> PrepareContent(FlatShopMenu&) override { return entries; }

    std::optional<std::vector<ContentRef>> entries;
};

class Shop : public Testing::EconomyTest {
protected:
    void SetUp() override {
        BootEconomy();
        // The order of the prefabs gives the template ids: Small is 0 and Large is 1. Both
        // templates lie inside the menu's own hierarchy, so searches that include inactive objects
        // find them too.
        menu = Spawn<FlatShopMenu>(R"({"FlatShopMenu": {"shopElementPrefabs": ["#List/Small", "#List/Large"]},
            "children": {"List": {"children": {
                "Small": {"ShopElement": {"texts": ["#Label"]}, "children": {"Label": {"Text": {}}}},
                "Large": {"ShopElement": {"texts": ["#Label"]}, "children": {"Label": {"Text": {}}}}}}}})");
        Flow().EnsureRegistration(menu);
        // The creator is in place before the menu is enabled.
        menu->contentCreator = creator;
        menu->SetEnabled(true);
    }

    void Offer(std::initializer_list<std::pair<int, const char*>> entries) {
        creator->entries.emplace();
        for (const auto& [id, label] : entries) {
            // Every entry gets an updater of its own; the case of a shared one is built by hand in
            // its test.
            creator->entries->push_back({id, std::make_shared<LabelUpdater>(label, log)});
        }
    }
    /// The shown entries in the order of the hierarchy, as template id and label.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<ShopElement>& element :
             menu->GetSceneObject().GetComponentsInChildren<ShopElement>(Search::ActiveOnly)) {
            shown.push_back(fmt::format("{} {}", element->Id, element->TryGetText(0)->GetText()));
        }
        return shown;
    }

    std::shared_ptr<ListCreator> creator = std::make_shared<ListCreator>();
    Ref<FlatShopMenu> menu;
    std::vector<std::string> log;
};

TEST_F(Shop, ShowsTheCreatorsEntriesInOrderAndReusesTheirElements) {
    Offer({{1, "a"}, {1, "b"}, {0, "c"}});
    menu->Prepare();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1 a", "1 b", "0 c"}));
    const auto before = menu->GetSceneObject().GetComponentsInChildren<ShopElement>();

    // The order changes but the need stays at one Small and two Large, so the pool can serve the
    // whole list.
    Offer({{0, "d"}, {1, "e"}, {1, "f"}});
    menu->Prepare();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0 d", "1 e", "1 f"}));
    EXPECT_THAT(menu->GetSceneObject().GetComponentsInChildren<ShopElement>(),
                testing::UnorderedElementsAreArray(before));  // No new instances.
    // All old updaters are detached before the first new one is attached.
    EXPECT_EQ(log, (std::vector<std::string>{"attach a", "attach b", "attach c", "detach a", "detach b", "detach c",
                                             "attach d", "attach e", "attach f"}));

    creator->entries.reset();
    menu->RefreshContents(creator->entries);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0 d", "1 e", "1 f"}));
    // Two templates make 0 and 1 the valid ids.
    EXPECT_THROW(menu->AddMenu(2), std::out_of_range);
}

TEST_F(Shop, ElementsWithoutAnUpdaterOfTheirOwnGoBackToThePool) {
    const auto shared = std::make_shared<LabelUpdater>("s", log);
    // One entry has no updater and two share one, so an element can't be found again through its
    // updater. If they weren't given back, the second preparation would add new instances to the
    // three.
    creator->entries = std::vector<ContentRef>{{0, nullptr}, {1, shared}, {1, shared}};
    for (int prepare = 0; prepare < 2; ++prepare) menu->Prepare();
    EXPECT_EQ(Shown().size(), 3);
    EXPECT_EQ(menu->GetSceneObject().GetComponentsInChildren<ShopElement>().size(), 2 + 3);  // Templates and three.
}

TEST_F(Shop, APurchaseRebuildsTheShopWhetherItWasPaidOrNot) {
    const auto coins = std::make_shared<Payment::ScorePaymentModule>();
    const Ref<ItemSet> gems =
        LoadText<ItemSet>(R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}]})");
    Offer({{0, "a"}});
    menu->Prepare();
    Progress().SetTotalScore(15);
    std::vector<bool> results;
    // The first attempt pays 10 of 15. The second finds 5, which is too little, and must still end
    // with a rebuilt shop that can be used again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        log.clear();
        menu->Purchase(*coins, 10, {{gems, 0, 3}}, "shop", Unbound([&](bool paid) { results.push_back(paid); }));
        // The menu is blocked until the purchase has finished, which takes some frames.
        EXPECT_FALSE(menu->Interactable());
        Step(3);
        EXPECT_TRUE(menu->Interactable());
        EXPECT_EQ(log, (std::vector<std::string>{"detach a", "attach a"}));
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 5);
    // Three gems and not six: the failed attempt granted nothing.
    EXPECT_EQ(Progress().GetQuantityItemSet(*gems)[0], 3);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::FlatShop
