/*
 * Checks how an `AutoItemCollector` pulls items out of stacks that enter it and how an
 * `AutoItemDepositer` hands its own items to them. Each test builds a zone at the origin and
 * stacks ten units away, moves a stack in by setting its position, and lets the world step so that
 * the zone can notice it. The tests then read the item counts and the zone's `Depositers()` list.
 * A change of position has no effect on that list until steps have run, so every move is followed
 * by `Step` or `RunFor`.
 */
#include "engine/core/time.h"
#include "idle/transfer/item_transfer_zone.h"
#include "idle_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

/// A zone at the origin whose own stack takes `ownStack`'s fields, and stacks that walk into it.
class Transfers : public IdleTest {
protected:
    void SetUp() override { PlayIdle(); }

    template <class Zone>
    Zone& MakeZone(const std::string& kind, const std::string& ownStack = "") {
        // `ownStack` fills the whole body of the stack's JSON object, so it starts without a
        // comma, as in `"maxCount": 2`. Doubled braces are literal braces to `fmt`.
        return *Add<Zone>(fmt::format(R"({{"{}": {{"stack": ".", "trigger": "."}}, "BaseItemStack": {{{}}},
            "BoxCollider": {{"size": 2, "isTrigger": true}}}})",
                                      kind, ownStack));
    }
    /// A detectable stack away from the zone, with `count` items of class `itemClass`.
    BaseItemStack& Walker(int count, const std::string& fields = "", bool trigger = true, bool detectable = true) {
        // `fields` follows the `detectable` value directly, so unlike `ownStack` above it must
        // begin with a comma. `fmt` prints the bools as `true` and `false`, which is valid JSON.
        BaseItemStack& stack = *Add<BaseItemStack>(
            fmt::format(R"({{"BaseItemStack": {{"detectable": {}{}}}, "BoxCollider": {{"isTrigger": {}}},
                "RigidBody": {{"isKinematic": true}}}})",
                        detectable, fields, trigger),
            {10, 0, 0});
        Fill(stack, count, *this);
        return stack;
    }
    void WalkIn(BaseItemStack& stack) { stack.GetTransform().SetPosition({}); }
    void WalkOut(BaseItemStack& stack) { stack.GetTransform().SetPosition({10, 0, 0}); }

    /// The fixed times after entry at which the own stack's count changed, until `seconds` have passed.
    std::vector<float> TransferTimes(const BaseItemStack& own, const ItemTransferZone& zone, float seconds) {
        std::vector<float> times;
        // Starting from the present count keeps items that were already in the stack out of the
        // result.
        int count = own.ItemCount();
        const float end = Time::Now() + seconds;
        while (Time::Now() < end) {
            Step();
            // One entry is added for each item, so two items arriving in one step give the same
            // time twice. The times are relative to the first depositer, so the zone must still
            // list one whenever the count rises.
            for (; count < own.ItemCount(); ++count) times.push_back(Time::FixedNow() - zone.Depositers()[0].startTime);
        }
        return times;
    }
};

TEST_F(Transfers, ACollectorMovesOneItemAtOnceAndTheRestAtItsRate) {
    AutoItemCollector& zone = MakeZone<AutoItemCollector>("AutoItemCollector");
    BaseItemStack& walker = Walker(3);
    WalkIn(walker);
    // At 6 items a second the later items fall due 1/6 s and 2/6 s after the first. Fixed times
    // are multiples of 0.02 s here, so 0.167 becomes 0.18 and 0.333 becomes 0.34.
    const std::vector<float> times = TransferTimes(*zone.stack, zone, 1);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 0.02f, 1e-4f);
    EXPECT_NEAR(times[1], 0.18f, 1e-4f);  // the first step at or after 1/6 s
    EXPECT_NEAR(times[2], 0.34f, 1e-4f);
    EXPECT_EQ(walker.ItemCount(), 0);
}

TEST_F(Transfers, TheRateMovesEverythingInTimeButNeverFallsBelowTheFloor) {
    struct Case {
        int items;
        std::string ownStack;
        float rate;
    };
    // Twenty items in half a second need a rate of 40. With room for only two, the same time would
    // need just 4 a second, so the floor of 6 applies.
    const std::vector<Case> cases{{3, "", 6}, {20, "", 40}, {20, R"("maxCount": 2)", 6}};
    for (const Case& each : cases) {
        AutoItemCollector& zone = MakeZone<AutoItemCollector>("AutoItemCollector", each.ownStack);
        BaseItemStack& walker = Walker(each.items);
        WalkIn(walker);
        Step(2);
        // Stops the test before the next line indexes an empty list.
        ASSERT_EQ(zone.Depositers().Count(), 1) << each.items;
        EXPECT_EQ(zone.Depositers()[0].rate, each.rate) << each.items;
        RunFor(0.5f);
        EXPECT_EQ(zone.stack->ItemCount(), std::min(each.items, zone.stack->maxCount)) << each.items;
        // Each case puts its zone at the origin, so one left over would compete for the next
        // case's walker.
        Destroy(zone.GetSceneObject());
        Destroy(walker.GetSceneObject());
        Step();
    }
}

TEST_F(Transfers, ADepositerSkipsRefusedItemsAndADeclinedStackMustComeBackIn) {
    AutoItemDepositer& zone = MakeZone<AutoItemDepositer>("AutoItemDepositer");
    Fill(*zone.stack, 1, *this, 'a');
    Fill(*zone.stack, 1, *this, 'b');
    BaseItemStack& shelf = Walker(0, R"(, "acceptableItems": [{"class": "test/b"}])");
    WalkIn(shelf);
    RunFor(0.5f);
    EXPECT_EQ(shelf.ItemCount(), 0);  // it took no "a" item, and had no "b" to count
    EXPECT_EQ(zone.Depositers().Count(), 0);

    BaseItemStack& taker = Walker(0, R"(, "acceptableItems": [{"class": "test/a"}, {"class": "test/b"}])");
    WalkIn(taker);
    RunFor(0.5f);
    EXPECT_EQ(taker.ItemCount(), 0);  // a depositer counts the classes its own stack lists, and it lists none

    // An empty list accepts every class, but the shelf was already declined on entry, so the
    // change alone brings it nothing. It has to leave, be seen to leave, and enter again.
    shelf.acceptableItems.clear();
    RunFor(0.5f);
    EXPECT_EQ(shelf.ItemCount(), 0);
    WalkOut(shelf);
    Step(3);
    WalkIn(shelf);
    RunFor(0.5f);
    // One "a" and one "b": the depositer's whole stock.
    EXPECT_EQ(shelf.ItemCount(), 2);
}

TEST_F(Transfers, OnlyTaggedTriggerCollidersAreTracked) {
    AutoItemCollector& zone = MakeZone<AutoItemCollector>("AutoItemCollector");
    // Each of the two walkers fails exactly one condition: the first has a collider that isn't a
    // trigger, the second isn't detectable.
    BaseItemStack& solid = Walker(2, "", false);
    BaseItemStack& untagged = Walker(2, "", true, false);
    WalkIn(solid);
    WalkIn(untagged);
    RunFor(0.5f);
    EXPECT_EQ(zone.stack->ItemCount(), 0);
}

TEST_F(Transfers, StacksThatVanishInsideAreForgotten) {
    AutoItemCollector& zone = MakeZone<AutoItemCollector>("AutoItemCollector");
    BaseItemStack& destroyed = Walker(0);
    BaseItemStack& switchedOff = Walker(0);
    BaseItemStack& leaving = Walker(0);
    for (BaseItemStack* stack : {&destroyed, &switchedOff, &leaving}) {
        stack->acceptableItems.clear();
        // Twenty items outlast the few steps below, so no stack runs empty while the depositers
        // are being counted.
        Fill(*stack, 20, *this);
        WalkIn(*stack);
    }
    Step(2);
    ASSERT_EQ(zone.Depositers().Count(), 3);

    DestroyImmediately(destroyed.GetSceneObject());
    Step();
    EXPECT_EQ(zone.Depositers().Count(), 2);

    // Switching a collider off doesn't shorten the list by itself. The entry goes when another
    // stack leaves, which is why the count falls from 2 to 0 below.
    switchedOff.GetComponent<Collider>()->SetEnabled(false);
    Step(2);
    EXPECT_EQ(zone.Depositers().Count(), 2);  // nothing has left yet
    WalkOut(leaving);
    Step(2);
    EXPECT_EQ(zone.Depositers().Count(), 0);
}

TEST_F(Transfers, AStackDestroyedInsideTakesNoLaterStackWithIt) {
    AutoItemCollector& zone = MakeZone<AutoItemCollector>("AutoItemCollector");
    BaseItemStack& destroyed = Walker(5);
    WalkIn(destroyed);
    Step(2);
    DestroyImmediately(destroyed.GetSceneObject());
    Step();

    BaseItemStack& reusing = Walker(5);  // gets the destroyed stack's number
    BaseItemStack& passing = Walker(5);
    WalkIn(reusing);
    WalkIn(passing);
    Step(2);
    ASSERT_EQ(zone.Depositers().Count(), 2);
    // Only the passing stack may be dropped here. An entry still kept under the reused number
    // could take the wrong stack out, and `reusing` would then stop before giving up its five
    // items.
    WalkOut(passing);
    Step(2);
    EXPECT_EQ(zone.Depositers().Count(), 1);
    RunFor(1);
    EXPECT_EQ(reusing.ItemCount(), 0);
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
