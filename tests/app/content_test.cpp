#include "app/runtime.h"
#include "engine/assets/asset_store.h"
#include "engine/core/temporary_directory.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/battery_factory_gate.h"
#include "game/shooter/factory/factory_cable.h"
#include "level/model/level.h"

namespace Korvel::App {
namespace {

class ShippedContent : public testing::Test {
protected:
    const TemporaryDirectory data;
    const Runtime runtime{Options{.dataDirectory = data.Path(), .assets = "assets"}};
};

TEST_F(ShippedContent, EveryAssetLoads) {
    const std::vector<std::string> paths = AssetStore::Current().AllPaths();
    ASSERT_GT(paths.size(), 20u);
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(AssetStore::Current().Load<Object>(path)) << path;
    }
}

// A sent battery's look sits where the battery stands: shown early, it would be drawn inside every battery.
TEST_F(ShippedContent, ABatteryGroupShowsOnlyItsBatteryOfTheLevelUntilItIsSent) {
    const Ref<SceneObject> original = AssetStore::Current().Load<SceneObject>("batteries/group");
    for (int level = 0; level <= 3; ++level) {
        SceneObject& group = Instantiate(*original);
        group.GetComponent<Shooter::BatteryController>()->Init({.level = level});
        for (int visual = 0; visual <= 3; ++visual) {
            const Transform& battery = *group.GetTransform().Find(fmt::format("Lv{}", visual));
            const Transform& sent = *group.GetTransform().Find(fmt::format("Sent{}", visual));
            EXPECT_EQ(battery.GetSceneObject().IsActiveInHierarchy(), visual == level) << level << " " << visual;
            EXPECT_FALSE(sent.GetSceneObject().IsActiveInHierarchy()) << level << " " << visual;
        }
        Destroy(group);
    }
}

// The laser's contacts with a lane are the lane's own: heard by the hall, a runner steering from one lane to the next
// would seem to leave it.
TEST_F(ShippedContent, EachFactoryLaneHearsItsOwnContacts) {
    SceneObject& hall = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/factory"));
    const std::vector<Ref<Shooter::FactoryCable>> lanes = hall.GetComponentsInChildren<Shooter::FactoryCable>();
    ASSERT_EQ(lanes.size(), 4u);
    for (const Ref<Shooter::FactoryCable>& lane : lanes) {
        EXPECT_TRUE(lane->GetComponent<Collider>()->Body() == lane->GetComponent<RigidBody>()) << lane->requirement;
    }
    Destroy(hall);
}

// A runner who brought no battery holds the level-1 battery that the factory then works with; one point is level 2.
TEST_F(ShippedContent, TheFactoryGateGivesLevelOneForNoBattery) {
    SceneObject& gate = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/gate"));
    const Shooter::BatteryFactoryGate& door = *gate.GetComponent<Shooter::BatteryFactoryGate>();
    EXPECT_EQ(door.GetRequirementIndex(0) + 1, 1);
    EXPECT_EQ(door.GetRequirementIndex(1) + 1, 2);
    Destroy(gate);
}

// The press throws its money past the last cable, and the hall's volume reaches over it: the runner gathers it all
// at the factory's pace before he leaves.
TEST_F(ShippedContent, TheFactoryThrowsItsMoneyWhereTheRunnerStillGathersIt) {
    SceneObject& hall = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/factory"));
    float cablesEnd = -std::numeric_limits<float>::infinity();
    for (const Ref<Shooter::FactoryCable>& lane : hall.GetComponentsInChildren<Shooter::FactoryCable>()) {
        const auto& box = *lane->GetComponent<BoxCollider>();
        cablesEnd = std::max(cablesEnd, lane->GetTransform().LocalPosition().z + box.Center().z + box.Size().z / 2);
    }
    const auto& volume = *hall.GetComponent<BoxCollider>();
    const float hallEnd = volume.Center().z + volume.Size().z / 2;

    int levels = 0;
    for (const std::string& path : AssetStore::Current().AllPaths()) {
        if (!path.starts_with("levels/level_")) continue;
        const Ref<Core::Level> level = AssetStore::Current().Load<Core::Level>(path);
        for (const Core::LevelComponentData& each : level->Components().Values()) {
            const std::shared_ptr<Core::BaseComponent> object = each.GetObject();
            const auto factory = Ref<Core::BaseComponent>(object).As<Shooter::BatteryFactoryComponentData>();
            if (!factory) continue;
            ++levels;
            EXPECT_GT(factory->offset - factory->radius, cablesEnd) << path;
            EXPECT_LT(factory->offset + factory->radius + 1, hallEnd) << path;
        }
    }
    EXPECT_GT(levels, 10);
    Destroy(hall);
}

}  // namespace
}  // namespace Korvel::App
