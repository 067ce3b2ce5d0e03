#include "app/runtime.h"
#include "engine/assets/asset_store.h"
#include "engine/core/temporary_directory.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/battery_factory_gate.h"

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

// A runner who brought no battery holds the level-1 battery that the factory then works with; one point is level 2.
TEST_F(ShippedContent, TheFactoryGateGivesLevelOneForNoBattery) {
    SceneObject& gate = Instantiate(*AssetStore::Current().Load<SceneObject>("factory/gate"));
    const Shooter::BatteryFactoryGate& door = *gate.GetComponent<Shooter::BatteryFactoryGate>();
    EXPECT_EQ(door.GetRequirementIndex(0) + 1, 1);
    EXPECT_EQ(door.GetRequirementIndex(1) + 1, 2);
    Destroy(gate);
}

}  // namespace
}  // namespace Korvel::App
