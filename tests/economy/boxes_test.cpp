/*
 * Drives the box-opening menu by taps and checks which cards are visible at each stage. A tap is a
 * direct call of the skip button's click handler followed by one frame, and time is run between
 * taps so that delays and flights can end. What is seen is read back as count texts such as "x2",
 * which is why the tests give items different counts. `finished` counts the calls of the closing
 * callback and must reach one, not more. The grid that places the cards is tested alone first.
 */
#include "economy/boxes/box_opening_menu.h"
#include "economy_game.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::HyperCasualSetup::BoxOpening {
namespace {

using Mode = BoxOpeningMenu::Mode;
using ItemState = BoxOpeningMenu::ItemState;

TEST(GridItemLayout, CentresEachRowAndPutsTheFirstOnTop) {
    GridItemLayout grid;
    // Six items fill a row of four and a row of two. Columns are 50 apart and rows 70, each row
    // centred by itself: four cards run from -75 to 75, two from -25 to 25.
    grid.SetItemCount(6);
    EXPECT_EQ(grid.GetRelativePosition(0), Vector3(-75, 35, 0));
    EXPECT_EQ(grid.GetRelativePosition(3), Vector3(75, 35, 0));
    EXPECT_EQ(grid.GetRelativePosition(4), Vector3(-25, -35, 0));
    EXPECT_EQ(grid.GetRelativePosition(5), Vector3(25, -35, 0));
    // The layout follows the new count, and a single item lands on the origin.
    grid.SetItemCount(1);
    EXPECT_EQ(grid.GetRelativePosition(0), Vector3(0, 0, 0));
}

class Boxes : public Testing::EconomyTest {
protected:
    void SetUp() override {
        BootEconomy();
        Assets().AddText("test/gems",
                         R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}, {"name": "Ruby"}]})");
        gems = Assets().Load<ItemSet>("test/gems");
        // The card template lies inside its own parent, and the box starts at y -200, away from
        // where it is later hidden. The item set must be loaded before this, as the tests build
        // their contents from it.
        menu = Spawn<BoxOpeningMenu>(R"({"RectTransform": {"size": [400, 800]}, "GridItemLayout": {},
            "BoxOpeningMenu": {"defaultVisual": {"referenceObject": "#Card"}, "itemsParent": "#Cards",
                               "boxAnimations": [{"states": "#Box"}], "skipButton": "#Skip",
                               "boxHideAnchorPosition": [0, 1, 0]},
            "children": {"Cards": {"children": {"Card": {"BaseItemVisual": {"countText": "#Count"},
                                                         "children": {"Count": {"Text": {}}}}}},
                         "Box": {"position": [0, -200, 0], "UIStates": {}}, "Skip": {"Button": {}}}})");
    }

    Payment::ShopContent Gems(int id, int count) const { return {gems, id, count}; }
    bool Open(std::vector<BoxOpeningMenu::Content> contents, Mode mode) {
        // The callback adds to `finished`, so a menu that reports its end twice is noticed.
        const bool opened = menu->OpenMenu(Flow(), std::move(contents), nullptr, mode, Unbound([this] { ++finished; }));
        Step();
        return opened;
    }
    void Skip() {
        menu->skipButton->onClick();
        Step();
    }
    /// The shown cards' counts, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> counts;
        for (const Ref<BaseItemVisual>& card : menu->Visuals()) {
            // `Visuals` also holds cards that are hidden at the moment, so inactive ones are
            // skipped.
            if (card->GetSceneObject().IsActiveSelf()) counts.push_back(card->countText->GetText());
        }
        return counts;
    }

    Ref<ItemSet> gems;
    Ref<BoxOpeningMenu> menu;
    int finished = 0;
};

TEST_F(Boxes, ASlowBoxShowsItsCardsOneByOneThenTogetherThenCloses) {
    ASSERT_TRUE(Open({{.items = {Gems(0, 1), Gems(1, 2), Gems(0, 3)}, .boxType = 0}}, Mode::Slow));
    EXPECT_EQ(menu->CurrentItemState(), ItemState::Initial);
    EXPECT_TRUE(Shown().empty());

    // The first tap only opens the box. Its first card follows by itself, within the next half
    // second.
    Skip();
    EXPECT_EQ(menu->boxAnimations[0].states->CurrentState(), 1);
    RunFor(0.5f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"x1"});
    EXPECT_EQ(menu->Visuals()[0]->GetTransform().LocalPosition(), Vector3(0, 0, 0));
    // Each tap replaces the visible card with the next, so one count is shown at a time.
    for (const char* count : {"x2", "x3"}) {
        Skip();
        RunFor(0.5f);
        EXPECT_EQ(Shown(), std::vector<std::string>{count});
    }
    // With no card left, the tap brings all of them back together. Two of them are the same gem,
    // yet they stay separate here as x1 and x3, unlike in a summary.
    Skip();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x1", "x2", "x3"}));
    EXPECT_EQ(menu->CurrentItemState(), ItemState::ShowingAllBoxItems);
    // The box needs a moment to move out of the way of the cards.
    RunFor(0.3f);
    EXPECT_EQ(menu->boxAnimations[0].states->GetTransform().LocalPosition(), menu->BoxHidePosition());

    Skip();
    Settle();
    EXPECT_EQ(finished, 1);
    EXPECT_NE(Top<BoxOpeningMenu>(), menu);
    // A tap on the closed menu must not report the end again.
    Skip();
    EXPECT_EQ(finished, 1);
}

TEST_F(Boxes, ATapWhileACardFliesOnlyLandsIt) {
    ASSERT_TRUE(
        Open({{.items = {Gems(0, 1), Gems(1, 2)}}}, Mode::Slow));  // Without a box the first card comes at once.
    ASSERT_EQ(menu->CurrentItemState(), ItemState::ShowingItem);
    ASSERT_TRUE(menu->Visuals()[0]->IsMoving());
    // This tap is used up by ending the flight. The card stays, and the next one needs a second
    // tap.
    Skip();
    EXPECT_FALSE(menu->Visuals()[0]->IsMoving());
    EXPECT_EQ(Shown(), std::vector<std::string>{"x1"});
    Skip();
    RunFor(0.5f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"x2"});
}

TEST_F(Boxes, ATapBeforeAWaitingCardFliesShowsItAtItsPlace) {
    ASSERT_TRUE(Open({{.items = {Gems(0, 1)}, .boxType = 0}}, Mode::Slow));
    Skip();  // The box opens, and its first card waits for the opening delay.
    EXPECT_TRUE(Shown().empty());
    // One tap skips both the rest of the delay and the flight, so the card is at its final place
    // without any further time.
    Skip();
    EXPECT_EQ(Shown(), std::vector<std::string>{"x1"});
    EXPECT_EQ(menu->Visuals()[0]->GetTransform().LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(Boxes, ASummaryMergesTheItemsOfAllBoxes) {
    ASSERT_TRUE(Open({{.items = {Gems(0, 2)}}, {.items = {Gems(0, 3), Gems(1, 1)}}}, Mode::SlowSingleSummary));
    // The number of taps to the summary isn't fixed here. The limit of six keeps the test from
    // looping forever if the summary never comes, and the assertion after the loop then fails.
    for (int tap = 0; tap < 6 && menu->CurrentItemState() != ItemState::ShowingAllSummary; ++tap) {
        Skip();
        RunFor(0.5f);
    }
    ASSERT_EQ(menu->CurrentItemState(), ItemState::ShowingAllSummary);
    // Equal items are added up across boxes, 2 + 3 gems making x5, and stay in the order of their
    // first appearance.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"x5", "x1"}));
    Skip();
    Settle();
    EXPECT_EQ(finished, 1);
}

TEST_F(Boxes, EmptyBoxesEndTheShowAndAFastOneEndsAsASlowOne) {
    ASSERT_TRUE(Open({{}, {.items = {Gems(1, 4)}}}, Mode::Fast));
    EXPECT_EQ(menu->CurrentItemState(), ItemState::ShowingAllBoxItems);  // The empty box shows nothing.
    // The first tap passes the empty box, the second leaves the menu at the full view of the other
    // box, and the third closes it.
    Skip();
    RunFor(0.5f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"x4"});
    Skip();
    EXPECT_EQ(menu->CurrentItemState(), ItemState::ShowingAllBoxItems);
    Skip();
    Settle();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::BoxOpening
