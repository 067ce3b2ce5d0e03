#include "app/runtime.h"
#include "engine/assets/asset_store.h"
#include "engine/core/temporary_directory.h"
#include "engine/render/mesh.h"
#include "game/shooter/batteries/battery_controller.h"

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

// Road pieces are laid end to end, so a deck whose top bent down at an end would show a groove at every join. A bend
// stretches the whole mesh over its length, so anything reaching past the slab's ends would leave a gap there.
TEST_F(ShippedContent, TheRoadDeckEndsFlatWhereItsMeshEnds) {
    const MeshData& deck = AssetStore::Current().Load<Mesh>("road/straight_mesh")->Data();
    const float halfLength = 10.01f;  // The slab overlaps its neighbours a little.
    float nearest = 0, farthest = 0;
    for (int i = 0; i < deck.VertexCount(); ++i) {
        const Vector3 position = deck.positions[i];
        if (std::abs(position.y) < 1e-3f && deck.normals[i].y > 0.999f) {
            nearest = std::min(nearest, position.z);
            farthest = std::max(farthest, position.z);
        }
    }
    EXPECT_NEAR(nearest, -halfLength, 1e-3f);
    EXPECT_NEAR(farthest, halfLength, 1e-3f);
    EXPECT_NEAR(deck.CalculateBounds().Min().z, -halfLength, 1e-3f);
    EXPECT_NEAR(deck.CalculateBounds().Max().z, halfLength, 1e-3f);
}

}  // namespace
}  // namespace Korvel::App
