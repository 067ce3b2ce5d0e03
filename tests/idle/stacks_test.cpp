/*
 * Checks how item stacks take, hide, count and give back items, how grid stacks place and slide
 * them, and how the item pool reuses them. A stack and its items know each other: an item holds
 * its container and its id in it, so adding and removing have to change both sides together. The
 * tests therefore look at the stack and at the item after a call, above all when the call was
 * refused.
 */
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "idle/stacks/grid_item_stack.h"
#include "idle/stacks/item_pool.h"
#include "idle/stacks/item_stack_animator.h"
#include "idle_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

using ::testing::HasSubstr;

class Stacks : public IdleTest {
protected:
    // Add and NewItem parent what they make to the level's player, so the level has to be playing
    // before a test begins.
    void SetUp() override { PlayIdle(); }

    // Gives one count per listed class, in list order, and nothing for a stack without a list.
    std::vector<int> Counts(const BaseItemStack& stack) const {
        std::vector<int> counts;
        for (const auto& entry : stack.acceptableItems) counts.push_back(entry.count);
        return counts;
    }
};

TEST_F(Stacks, AFullStackRefusesAnItemAndLeavesItAlone) {
    const auto stack = Add<BaseItemStack>(R"({"BaseItemStack": {"maxCount": 2}})");
    Fill(*stack, 2, *this);
    Item& extra = NewItem();
    // Starting from a value other than -1 shows that the refusal itself writes the id.
    int id = 7;
    EXPECT_FALSE(stack->AddItem(extra, id));
    EXPECT_EQ(id, -1);
    EXPECT_FALSE(extra.Container);
    EXPECT_TRUE(extra.GetSceneObject().IsActiveSelf());

    stack->maxCount = 1;  // lowered below what it holds
    // With 2 items held and a limit of 1, a check for "count equals limit" would wrongly find
    // room.
    EXPECT_FALSE(stack->CanAdd(extra));
}

TEST_F(Stacks, HeldItemsHideAndComeBackToTheirFirstParent) {
    const auto stack = Add<BaseItemStack>(R"({"BaseItemStack": {}})");
    Item& item = NewItem();
    ASSERT_TRUE(stack->AddItem(item));
    EXPECT_FALSE(item.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(item.Container, Ref<Object>(stack));

    const auto other = Add<BaseItemStack>(R"({"BaseItemStack": {}})");
    EXPECT_FALSE(other->RemoveItem(item));
    EXPECT_EQ(stack->ItemCount(), 1);

    // A change of parent while the item is held must not matter: removal returns it to the parent
    // it had before it was added, here the player.
    item.GetTransform().SetParent(other->GetTransform(), Keep::WorldPose);
    EXPECT_TRUE(stack->RemoveItem(item));
    EXPECT_TRUE(item.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(item.GetTransform().Parent(), Ref<Transform>(player->GetTransform()));
    EXPECT_EQ(item.IdInContainer, -1);
}

TEST_F(Stacks, AClassListCountsItsClassesAndRefusesOthers) {
    const auto stack =
        Add<BaseItemStack>(R"({"BaseItemStack": {"acceptableItems": [{"class": "test/a"}, {"class": "test/b"}]}})");
    Fill(*stack, 2, *this, 'a');
    Fill(*stack, 1, *this, 'b');
    EXPECT_FALSE(stack->AddItem(NewItem('c')));
    EXPECT_EQ(Counts(*stack), (std::vector<int>{2, 1}));

    // The first item is of class a, so only the first count drops, from 2 to 1.
    stack->RemoveItem(*stack->Items()[0]);
    EXPECT_EQ(Counts(*stack), (std::vector<int>{1, 1}));
}

TEST_F(Stacks, AClassListedLaterCountsWhatIsHeldAlready) {
    const auto stack = Add<BaseItemStack>(R"({"BaseItemStack": {}})");
    Fill(*stack, 2, *this, 'c');
    Fill(*stack, 1, *this, 'a');
    // Listing the class counts the two c items already held. The second call finds it listed and
    // returns false, and the count stays at 2 instead of growing to 4.
    EXPECT_TRUE(stack->AddAcceptableClass(Class('c')));
    EXPECT_FALSE(stack->AddAcceptableClass(Class('c')));
    EXPECT_EQ(Counts(*stack), std::vector<int>{2});

    // The item of a class that isn't listed leaves without touching the counts.
    Item& unlisted = *stack->Items()[2];
    EXPECT_TRUE(stack->RemoveItem(unlisted));
    EXPECT_EQ(Counts(*stack), std::vector<int>{2});
}

TEST_F(Stacks, AcceptableCountsGoByTheClassesOfBoth) {
    const auto target =
        Add<BaseItemStack>(R"({"BaseItemStack": {"acceptableItems": [{"class": "test/a"}, {"class": "test/b"}]}})");
    const auto listing = Add<BaseItemStack>(R"({"BaseItemStack": {"acceptableItems": [{"class": "test/a"}]}})");
    const auto plain = Add<BaseItemStack>(R"({"BaseItemStack": {}})");
    Fill(*listing, 5, *this);
    Fill(*plain, 5, *this);
    // A target with a list goes by the source's list too: `listing` and `plain` both hold 5 items
    // of class a, but `plain` lists no class and so yields 0. A target without a list takes what
    // the source lists, which gives 5 again.
    EXPECT_EQ(target->CalculateAcceptableItemCount(*listing), 5);
    EXPECT_EQ(target->CalculateAcceptableItemCount(*plain), 0);
    EXPECT_EQ(plain->CalculateAcceptableItemCount(*listing), 5);
}

TEST_F(Stacks, OwnersAreExclusive) {
    const auto stack = Add<BaseItemStack>(R"({"BaseItemStack": {}})");
    Item& item = NewItem();
    stack->AddItem(item);
    // Even the stack that already owns the item can't be set as its owner again, and a release has
    // to name the container.
    EXPECT_THAT([&] { Item::SetOwner(item, stack, 3); },
                testing::ThrowsMessage<InvalidOperation>(HasSubstr("which already has an owner")));
    EXPECT_THAT([&] { Item::ReleaseOwner(item, nullptr); },
                testing::ThrowsMessage<InvalidOperation>(HasSubstr("without specifiying its container.")));
}

class Grids : public Stacks {
protected:
    // `extra` continues the GridItemStack object and so starts with a comma; `components` stands
    // before "children" and so ends with one.
    Ref<GridItemStack> Grid(const std::string& extra = "", const std::string& components = "") {
        return Add<GridItemStack>(fmt::format(R"({{"GridItemStack": {{"bottomItemCount": [2, 3],
            "gridDimension": [1, 0.5, 1], "itemParent": "#Items"{}}}, {} "children": {{"Items": {{}}}}}})",
                                              extra, components));
    }
};

TEST_F(Grids, CellsFillRowsThenLayersAroundTheCentre) {
    const auto grid = Grid();
    // A layer has 2 * 3 = 6 cells, centred on the parent. Index 5 is column 1, row 2: x = (1 -
    // 0.5) * 1 = 0.5 and z = (2 - 1) * 1 = 1. Index 6 starts the next layer, 0.5 higher.
    const std::vector<std::pair<int, Vector3>> cells{
        {0, {-0.5f, 0, -1}}, {1, {0.5f, 0, -1}}, {5, {0.5f, 0, 1}}, {6, {-0.5f, 0.5f, -1}}};
    for (const auto& [index, position] : cells) EXPECT_EQ(grid->GetPosition(index), position) << index;

    Fill(*grid, 3, *this);
    Item& second = *grid->Items()[1];
    EXPECT_EQ(second.GetTransform().LocalPosition(), Vector3(0.5f, 0, -1));
    EXPECT_EQ(second.GetTransform().Parent(), grid->itemParent);

    // Taking out the second of three items leaves a gap at id 1, and the next item fills that gap
    // instead of going to cell 3.
    grid->RemoveItem(second);
    Item& next = NewItem();
    int id = -1;
    grid->AddItem(next, id);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(next.GetTransform().LocalPosition(), Vector3(0.5f, 0, -1));
}

TEST_F(Grids, AGridWithoutItemParentFailsBeforeTakingTheItem) {
    const auto grid = Add<GridItemStack>(R"({"GridItemStack": {}})");
    Item& item = NewItem();
    EXPECT_THAT([&] { grid->AddItem(item); },
                testing::ThrowsMessage<InvalidOperation>(HasSubstr("item parent must be set.")));
    // A throw halfway through would leave the item with a container or the stack with a count, so
    // both sides are checked.
    EXPECT_FALSE(item.Container);
    EXPECT_EQ(grid->ItemCount(), 0);
}

TEST_F(Grids, AnimatedItemsSlideIntoTheirCellsOrStopWhereTheyAreTaken) {
    const auto grid = Grid(R"(, "animator": ".", "deactivateItems": false)", R"("ItemStackAnimator": {},)");
    ASSERT_TRUE(grid->animator);
    Item& staying = NewItem();
    Item& leaving = NewItem();
    staying.GetTransform().SetPosition({0, 3, 0});
    leaving.GetTransform().SetPosition({0, 3, 0});
    const float start = Time::Now();
    grid->AddItem(staying);
    grid->AddItem(leaving);

    RunUntil([&] { return Time::Now() - start >= 0.1f; });
    // Taken out in mid-slide, the item has to stay where it is; its position is kept to compare
    // once the other one has landed.
    grid->RemoveItem(leaving);
    const Vector3 left = leaving.GetTransform().Position();
    // At 0.28 s the slide is still under way, and at 0.3 s it is over. The comparison is exact, so
    // the slide has to end on the cell's position and not merely near it.
    RunUntil([&] { return Time::Now() - start >= 0.28f; });
    EXPECT_NE(staying.GetTransform().LocalPosition(), grid->GetPosition(0));
    RunUntil([&] { return Time::Now() - start >= 0.3f; });
    EXPECT_EQ(staying.GetTransform().LocalPosition(), grid->GetPosition(0));
    EXPECT_EQ(leaving.GetTransform().Position(), left);
    // Neither the finished slide nor the one cut short may still be running.
    EXPECT_EQ(grid->animator->RunningCount(), 0);
}

TEST_F(Stacks, ThePoolHandsBackRecycledItems) {
    ItemPool& pool = ItemPool::Get(*player);
    EXPECT_EQ(&ItemPool::Get(*player), &pool);
    const Ref<Item> prefab = Assets().Load<Item>("test/itemA");
    Item& first = pool.SpawnItem(prefab, player->GetTransform(), {1, 2, 3});
    EXPECT_EQ(first.PrefabReference, prefab);
    EXPECT_EQ(first.GetTransform().LocalPosition(), Vector3(1, 2, 3));
    pool.Recycle(first);
    EXPECT_FALSE(first.GetSceneObject().IsActiveSelf());
    // The same address shows that the recycled item comes back, active again, instead of a new
    // copy.
    EXPECT_EQ(&pool.SpawnItem(prefab, player->GetTransform(), {}), &first);
    EXPECT_TRUE(first.GetSceneObject().IsActiveSelf());
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
