/*
 * Buys and equips items through a shop opened from the main menu, and plays cards from a hand with
 * simulated fingers. The shop tests call the market directly or click its buttons, then compare
 * the save, the recorded events and the look of the list. The card tests need the hand laid out
 * and at rest first, because presses are aimed at the pixels where the cards are.
 */
#include "engine/core/screen.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/market/base_market_menu.h"
#include "frame/market/deck_menu.h"
#include "support/finger.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

class Markets : public Testing::GameTest {
protected:
    void SetUp() override {
        // The null leaves a gap, so the ids are 0, 2 and 3 while the list positions are 0, 1 and
        // 2. Nothing is owned at the start, so even the free item has to be bought.
        Assets().AddText("test/cars", R"({"type": "ItemSet", "defaultItem": -1,
            "items": [{"name": "Red", "cost": 0}, null, {"name": "Blue", "cost": 30}, {"name": "Gold", "cost": 2000000000}]})");
        Assets().AddText("test/gems",
                         R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem", "cost": 5}]})");
        cars = Assets().Load<ItemSet>("test/cars");
        gems = Assets().Load<ItemSet>("test/gems");
        // The shop's set is named by its asset path, which is why the sets are added before the
        // game boots.
        Boot({.flow = {{"mainMenu", R"({"MainMenu": {}})"},
                       {"marketMenu", R"({"BasicMarketMenu": {"itemSet": "test/cars", "elements": {"itemRes": "#Item"}},
                           "children": {"Item": {"active": false, "ListElement": {"detail": "#Price",
                               "mainButton": "#Buy", "secondaryButton": "#Equip"},
                             "children": {"Price": {"Text": {}}, "Buy": {"Button": {}}, "Equip": {"Button": {}}}}}})"}}});
        Flow().MainMenuToMarket(Flow().TopMenu());
        Settle();
        market = Top<BasicMarketMenu>();
        ASSERT_TRUE(market);
        market->onItemBought += Unbound([this](ItemSet&, int id) { events.push_back(fmt::format("bought {}", id)); });
        market->onItemEquipped +=
            Unbound([this](ItemSet&, int id) { events.push_back(fmt::format("equipped {}", id)); });
    }
    const ItemSetData& Owned() const { return Progress().GetItemSet(*cars); }

    Ref<ItemSet> cars;
    Ref<ItemSet> gems;
    Ref<BasicMarketMenu> market;
    std::vector<std::string> events;
};

TEST_F(Markets, BuyingPaysOnceAndRefusesWhatCantBePaidOrIsOwned) {
    // A price of -1 stands for the item's own cost, here 0. The `true` equips the item as well,
    // which gives the second event.
    EXPECT_TRUE(market->BuyItem(*cars, 0, 1, true, -1, 0));  // Free.
    EXPECT_EQ(Owned().EquippedItem(), 0);

    Progress().SetTotalScore(49);
    // The given price of 50 replaces the item's cost of 30, so 49 isn't enough.
    EXPECT_FALSE(market->BuyItem(*cars, 2, 1, false, 50, 0));
    Progress().SetTotalScore(50);
    EXPECT_TRUE(market->BuyItem(*cars, 2, 1, false, 50, 0));
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 0);
    // Refused although it costs nothing, because an item that doesn't stack can be owned only
    // once. Refusals raise no event.
    EXPECT_FALSE(market->BuyItem(*cars, 2, 1, false, 0, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"bought 0", "equipped 0", "bought 2"}));

    // Two billion gems at 5 each come to 10,000,000,000, which is held at 2,147,483,647 and is
    // still more than this score.
    Progress().SetTotalScore(1e9f);
    // The price stops at the largest int, instead of wrapping round to a negative one that costs nothing.
    EXPECT_FALSE(market->BuyItem(*gems, 0, 2000000000, false, -1, 0));
    EXPECT_THROW(market->BuyItem(*gems, 0, 0, false, -1, 0), std::invalid_argument);
}

TEST_F(Markets, CountedItemsArePaidFromTheSaveOutsideALevel) {
    Assets().AddText("test/coins", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Coin"}]})");
    const Ref<ItemSet> coins = Assets().Load<ItemSet>("test/coins");
    Progress().GetQuantityItemSet(*coins).AddItem(0, 12);
    // Payment now takes item 0 of the coin set instead of the score. Two gems cost 2 * 5 = 10 of
    // the 12 coins, and the 2 left can't pay for a third.
    market->paymentModule = {.type = MenuPaymentModule::PaymentType::Currency, .currency = {coins, 0}};
    EXPECT_TRUE(market->BuyItem(*gems, 0, 2, false, -1, 0));
    EXPECT_EQ(Progress().GetQuantityItemSet(*coins)[0], 2);
    EXPECT_EQ(Progress().GetQuantityItemSet(*gems)[0], 2);
    EXPECT_FALSE(market->BuyItem(*gems, 0, 1, false, -1, 0));
}

TEST_F(Markets, EquippingTwiceDoesNothingAndCountedItemsCantBeEquipped) {
    // EquipItem accepts item 2 though this test hasn't bought it; it returns false only when
    // nothing changes.
    EXPECT_TRUE(market->EquipItem(*cars, 2));
    EXPECT_FALSE(market->EquipItem(*cars, 2));
    EXPECT_EQ(events, std::vector<std::string>{"equipped 2"});
    EXPECT_THROW(market->EquipItem(*gems, 0), InvalidOperation);
}

TEST_F(Markets, TheBasicShopListsEveryItemWithItsLook) {
    ASSERT_EQ(market->elements.Count(), 3);
    EXPECT_EQ(market->elements[1]->tag, 2);  // Ids may have gaps.
    EXPECT_EQ(market->elements[1]->detail->GetText(), "30");
    EXPECT_EQ(market->elements[0]->CurrentState(), Korvel::UI::ListElement::State::Main);

    // The button buys and equips in one click. Main is an item for sale, Disabled the one
    // equipped, and Secondary one that is owned but put aside for another.
    market->elements[0]->mainButton->onClick();
    EXPECT_EQ(market->elements[0]->CurrentState(), Korvel::UI::ListElement::State::Disabled);
    Progress().SetTotalScore(30);
    market->elements[1]->mainButton->onClick();
    EXPECT_EQ(market->elements[1]->CurrentState(), Korvel::UI::ListElement::State::Disabled);
    EXPECT_EQ(market->elements[0]->CurrentState(), Korvel::UI::ListElement::State::Secondary);

    market->ExecuteBack();
    Settle();
    EXPECT_EQ(Flow().TopMenu(), Flow().mainMenu.Instance());
}

TEST(DeckLayout, FansTheCardsOnAnArc) {
    DeckMenuBase::Animator animator;
    animator.focalOffset = 4;
    animator.maxWidth = 2;
    animator.maxCardDistance = 1;
    animator.zOffset = 3;
    // A single card lies in the middle, unturned, with only the depth offset. It has no neighbour,
    // so there is no spacing to work out.
    const DeckMenuBase::Animator::PoseCalculator one(animator, 1);
    EXPECT_EQ(one.Position(animator, 0), (Vector3{0, 0, 3}));
    EXPECT_EQ(one.Rotation(0), Quaternion::Identity());

    // Five cards have four gaps, so the spacing is 2 / 4 = 0.5, below the limit of 1. Over the
    // focal offset of 4 that is a step of 0.125, and half of the four steps to the left gives
    // -0.25.
    const DeckMenuBase::Animator::PoseCalculator five(animator, 5);
    EXPECT_FLOAT_EQ(five.stepAngle, 0.125f);
    EXPECT_FLOAT_EQ(five.startAngle, -0.25f);
}

class Decks : public Testing::GameTest {
protected:
    void SetUp() override {
        // A fixed size keeps the pixels that the fingers press and move by the same in every run.
        Screen::Resize(450, 800);
        Boot();
        deck = Spawn<DeckMenuBase>(R"({"DeckMenu": {"cardParent": "#Hand", "cardReferences": ["#Card"],
            "cardAnimator": {"duration": 0.1, "focalOffset": 1000, "maxWidth": 300, "maxCardDistance": 100}},
            "Canvas": {}, "Raycaster": {},
            "children": {"Hand": {"RectTransform": {}},
                         "Card": {"active": false, "RectTransform": {"size": 60}, "NonDrawingGraphic": {}}}})");
        Flow().EnsureRegistration(deck);
        deck->SetEnabled(true);
        for (int i = 0; i < 3; ++i) deck->AddCard({}, 0, -1);
        // Longer than the card animation of 0.1 s, so the cards are at rest when a finger comes
        // down.
        RunFor(0.2f);
    }
    Ref<Component> CardAt(int index) const { return deck->Cards().at(index).card; }

    Ref<DeckMenuBase> deck;
};

TEST_F(Decks, OneFingerAtATimeTakesACardAndPutsItBackWhereItLetsGo) {
    const Ref<Component> first = CardAt(0);
    Testing::Finger holder(0);
    // A held card leaves the hand, so the count drops from 3 to 2 and CardAt(0) is now its
    // neighbour.
    holder.Press(Testing::PixelOf(*first));
    EXPECT_EQ(deck->SelectedCard(), first);
    EXPECT_EQ(deck->Count(), 2);

    Testing::Finger other(1);
    other.Press(Testing::PixelOf(*CardAt(0)));
    EXPECT_EQ(deck->SelectedCard(), first);
    EXPECT_EQ(deck->Count(), 2);
    other.Release();

    // Carried to the right past both other cards, the first card goes back in as the last, at
    // index 2.
    holder.MoveBy({300, 0}, 3).Release();
    EXPECT_EQ(deck->IndexOf(*first), 2);
    EXPECT_FALSE(deck->SelectedCard());
}

TEST_F(Decks, ADroppedCardThatTheOwnerTakesIsUsedUp) {
    int used = 0;
    // Returning true means the owner has taken the card, so it doesn't return to the hand and
    // cardUsed is called for it.
    deck->handleCardDrop = Unbound([](Component&, PointerEvent&) { return true; });
    deck->cardUsed = Unbound([&](DeckMenuBase&, Component&) { ++used; });
    Testing::Finger finger;
    finger.Press(Testing::PixelOf(*CardAt(1))).MoveBy({0, -200}, 2).Release();
    EXPECT_EQ(used, 1);
    EXPECT_EQ(deck->Count(), 2);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI
