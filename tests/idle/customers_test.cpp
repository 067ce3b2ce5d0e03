/*
 * Boots small levels with a customer controller, shops and spots, and checks how customers are
 * spawned, sent from spot to spot and taken back. The fixture registers the prefabs as JSON text,
 * BootShops joins them into a level, and the tests let time run and then read the counters of the
 * controller and the shops. Visits are staged by Touch, which puts a customer on a spot instead of
 * waiting for it to walk there.
 */
#include "engine/core/random.h"
#include "idle/customers/customer_spawn_controller_component.h"
#include "idle/customers/shop_spawner_component.h"
#include "unit_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

using AI::BaseAI;

/// A customer controller that tries every 0.1 s, shops with a shelf, a spawn point, and spots of kinds "test/kindA"
/// and "test/kindB". Customers visit A, then B.
class Customers : public UnitTest {
protected:
    // The walker expects kind A and then kind B, while the idler has no queue. Both are small
    // kinematic triggers, so that Touch can bring them into contact with the trigger boxes of the
    // spots.
    void AddAssets() override {
        UnitTest::AddAssets();
        Assets().AddText("test/kindA", R"({"type": "CustomerTarget"})");
        Assets().AddText("test/kindB", R"({"type": "CustomerTarget"})");
        Assets().AddText("test/walker", R"({"tag": "Customer", "BaseAI": {"targetQueue": ["test/kindA", "test/kindB"]},
            "SphereCollider": {"radius": 0.2, "isTrigger": true}, "RigidBody": {"isKinematic": true}})");
        Assets().AddText("test/idler", R"({"tag": "Customer", "BaseAI": {},
            "SphereCollider": {"radius": 0.2, "isTrigger": true}, "RigidBody": {"isKinematic": true}})");
        Assets().AddText("test/customers", R"({"type": "CustomerList", "customers": [
            {"customerName": "walker", "customerRate": 1, "customerPrefabs": ["test/walker"]}]})");
        Assets().AddText("test/shop", R"({"AnimationBasedUnit": {"ranks": [{}]}, "children": {
            "Depositer": {"ShopStackDepositer": {}, "BoxCollider": {"size": 2, "isTrigger": true}},
            "Shelf": {"BaseItemStack": {"detectable": true}, "BoxCollider": {"isTrigger": true},
                      "RigidBody": {"isKinematic": true}}}})");
        Assets().AddText("test/door", R"({"CustomerSpawner": {}})");
        for (const char* kind : {"A", "B"}) {
            Assets().AddText(std::string("test/spot") + kind,
                             fmt::format(R"({{"CustomerAction": {{"target": "test/kind{}"}},
                                 "BoxCollider": {{"size": 1, "isTrigger": true}}}})",
                                         kind));
        }
    }
    // Limit and rate are lists with one entry, as test/shop has a single rank.
    static std::string Shop(const std::string& name, float x, int limit, float rate) {
        return fmt::format(R"("{}": {{"type": "ShopSpawnerComponent", "res": "test/shop", "position": [{}, 0, 0],
            "customerLimit": [{}], "customerRate": [{}]}})",
                           name, x, limit, rate);
    }
    // Returns one entry of the level's JSON, placed at z = 20, away from the shops at z = 0.
    static std::string Placed(const std::string& name, const std::string& res, float x) {
        return fmt::format(R"("{}": {{"type": "PrefabSpawnerComponent", "res": "{}", "position": [{}, 0, 20]}})", name,
                           res, x);
    }
    // The text in `controller` is pasted behind the list's name inside the controller's object, so
    // it has to start with a comma, as `, "spawnRate": 0` does.
    void BootShops(const std::vector<std::string>& shops, const std::string& controller = "",
                   const std::string& list = "test/customers") {
        std::vector<std::string> level{
            fmt::format(R"("controller": {{"type": "CustomerSpawnControllerComponent", "spawnCooltime": 0.1,
                "customerList": "{}"{}}})",
                        list, controller),
            Placed("door", "test/door", 0), Placed("a", "test/spotA", 10), Placed("b", "test/spotB", 20)};
        level.insert(level.end(), shops.begin(), shops.end());
        BootLevel(level);
    }
    CustomerSpawnControllerData& Controller() const { return UnitTest::Placed<CustomerSpawnControllerData>(); }
    ShopSpawnerData& TheShop(std::size_t index = 0) const { return UnitTest::Placed<ShopSpawnerData>(index); }
    static std::vector<Ref<BaseAI>> Visiting() {
        std::vector<Ref<BaseAI>> visiting;
        for (const Ref<BaseAI>& customer : Scene::FindComponents<BaseAI>()) visiting.push_back(customer);
        return visiting;
    }
    /// The spot of kind "A" or "B".
    static Ref<Transform> Spot(char kind) {
        for (const Ref<CustomerAction>& spot : Scene::FindComponents<CustomerAction>()) {
            // The name is the last part of the asset's path: "test/kindA" is called "kindA".
            if (spot->target->Name() == std::string("kind") + kind) return spot->GetTransform();
        }
        return nullptr;
    }
    /// Puts the customer on that spot, and lets the contact come through.
    void Touch(BaseAI& customer, char kind) {
        customer.GetTransform().SetPosition(Spot(kind)->Position());
        Step(3);
        // Parked 50 units below, the customer no longer overlaps the spot, so a later touch begins
        // as a new contact.
        customer.GetTransform().SetPosition({0, -50, 0});
        Step(3);
    }
};

TEST_F(Customers, TheShopsLimitsCapTheCustomersInTheLevel) {
    BootShops({Shop("big", -4, 3, 1), Shop("small", 4, 2, 1)});
    // At one try every 0.1 s, 2 s leave room for about 20 tries, so it is the limits, 3 + 2 = 5,
    // and not the time that end the spawning.
    RunFor(2);
    EXPECT_EQ(Controller().MaxCustomer(), 5);
    EXPECT_EQ(Controller().CurrentCustomers(), 5);
    EXPECT_EQ(Visiting().size(), 5u);
    EXPECT_EQ(TheShop(0).currentCustomers, 3);
    EXPECT_EQ(TheShop(1).currentCustomers, 2);
    for (const Ref<BaseAI>& customer : Visiting()) {
        // Both shops come from the same prefab, so only the parent tells whose shelf the customer
        // is heading for.
        EXPECT_EQ(customer->Target()->Parent(), customer->TargetShop()->Instance()) << "goes to its shop's shelf";
    }
}

TEST_F(Customers, ACustomerGoesFromSpotToSpotInItsOrderAndThenLeaves) {
    BootShops({Shop("shop", 0, 1, 1)});
    RunFor(1);
    ASSERT_EQ(Visiting().size(), 1u);
    BaseAI& customer = *Visiting()[0];

    Touch(customer, 'B');  // not the kind it expects yet
    EXPECT_EQ(customer.currentTargetIndex(), 0);
    Touch(customer, 'A');
    EXPECT_EQ(customer.currentTargetIndex(), 1);
    EXPECT_EQ(customer.Target(), Spot('B'));

    Touch(customer, 'B');
    // Leaving deactivates the customer and frees its place in the shop. With a limit of 1, that
    // free place is what lets a customer come again below.
    EXPECT_FALSE(customer.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(TheShop().currentCustomers, 0);

    // The same customer comes back from the pool, at the start of its queue.
    RunFor(1);
    ASSERT_EQ(Visiting().size(), 1u);
    EXPECT_EQ(Visiting()[0].Get(), &customer);
    EXPECT_EQ(customer.currentTargetIndex(), 0);
    EXPECT_EQ(Controller().CurrentCustomers(), 1);
}

TEST_F(Customers, KindsAndShopsAreChosenByTheirWeights) {
    Assets().AddText("test/mixed", R"({"type": "CustomerList", "customers": [
        {"customerName": "rare", "customerRate": 1, "customerPrefabs": ["test/idler"]},
        {"customerName": "common", "customerRate": 3, "customerPrefabs": ["test/walker"]}]})");
    // The full shop has by far the highest rate, 50, but a limit of 0, so a choice that went by
    // rates alone would nearly always pick it.
    BootShops({Shop("light", -4, 100, 2), Shop("heavy", 4, 100, 6), Shop("full", 8, 0, 50)}, R"(, "spawnRate": 0)",
              "test/mixed");
    Random::Seed(7);
    int common = 0;
    for (int i = 0; i < 4000; ++i) common += Controller().GetRandomCustomer() == Assets().Load<BaseAI>("test/walker");
    // Weights of 1 and 3 give the walker 3/4 of the draws, about 3000 of 4000; the tolerance
    // allows 120 either way.
    EXPECT_NEAR(common / 4000.0, 0.75, 0.03);

    std::map<float, int> shops;  // by rate
    for (int i = 0; i < 4000; ++i) ++shops[Controller().GetRandomShop()->currentCustomerRate()];
    // The size has to be checked before shops[6] and shops[2] are read, because operator[] inserts
    // a key that is missing.
    EXPECT_EQ(shops.size(), 2u) << "a full shop is never chosen";
    const double ratio = static_cast<double>(shops[6]) / shops[2];
    // The rates 6 and 2 should give 3000 and 1000 draws, a ratio of 3.
    EXPECT_NEAR(ratio, 3.0, 0.3);
}

TEST_F(Customers, ACustomerWithNothingToExpectIgnoresSpots) {
    Assets().AddText("test/idlers", R"({"type": "CustomerList", "customers": [
        {"customerName": "idler", "customerPrefabs": ["test/idler"]}]})");
    BootShops({Shop("shop", 0, 1, 1)}, "", "test/idlers");
    RunFor(1);
    ASSERT_EQ(Visiting().size(), 1u);
    // The idler's queue is empty, so the contact neither moves its index on nor makes it leave.
    Touch(*Visiting()[0], 'A');
    EXPECT_EQ(Visiting().size(), 1u);
    EXPECT_EQ(Visiting()[0]->currentTargetIndex(), 0);
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
