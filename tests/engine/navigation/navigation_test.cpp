/*
 * Bakes navigation meshes from colliders spawned as JSON text, then checks paths, area masks,
 * background bakes and agents against them. Colliders are spawned first, gathered into build
 * sources, baked into mesh data and registered with NavMesh, whose queries and agents then work on
 * the result. That order matters: a bake sees just the sources collected before it. The wall
 * leaves one way across the floor, so a detour shows that the mesh is respected. The background
 * bake also needs frames to be stepped before its data arrives.
 */
#include <thread>

#include "engine/core/math/formatters.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/collider.h"
#include "support/test_world.h"

namespace Korvel::Testing {
namespace {

// The wall spans x -0.5 to 0.5 and z -10 to 6, and the floor ends at z 10, so the gap is 4 units
// deep. The expected lengths and corners in the tests follow from these sizes.
class NavigationTest : public WorldTest {
protected:
    /// A 20 by 20 floor with a wall across the middle that leaves a gap at z > 6.
    void Level() {
        Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 20]}})");
        Spawn(R"({"name": "Wall", "position": [0, 1, -2], "BoxCollider": {"size": [1, 3, 16]}})");
    }

    // Walks the current scene from its roots, so it reflects what is spawned at the moment of the
    // call. Bit n of layerMask stands for layer n.
    std::vector<NavMeshBuildSource> Sources(int layerMask = AllLayers) {
        std::vector<NavMeshBuildSource> sources;
        for (const auto& root : Scene::Current().Roots())
            NavMeshBuilder::CollectSources(root->GetTransform(), layerMask, sources);
        return sources;
    }

    // Reaches 11 units from the origin in x and z, one more than the floor, and 4 up and down,
    // which takes in the wall's top at 2.5.
    static Bounds Around() { return Bounds::FromCenterSize({}, {22, 8, 22}); }

    // The data is a local that ends with this call, so the registered mesh has to work without it.
    // The returned instance is the handle for removing the mesh again.
    NavMeshDataInstance Bake() {
        NavMeshData data;
        EXPECT_TRUE(NavMeshBuilder::UpdateNavMeshData(data, NavMesh::Settings(), Sources(), Around()));
        return NavMesh::AddNavMeshData(data);
    }

    // Sums the gaps between neighbouring corners. An empty or single-corner path gives 0.
    static float Length(const std::vector<Vector3>& path) {
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += Vector3::Distance(path[i - 1], path[i]);
        return length;
    }
};

TEST_F(NavigationTest, APathGoesRoundTheWallAndEndsWhereAsked) {
    Level();
    const auto instance = Bake();
    const auto path = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0});
    // A straight line would have just two corners, so a third proves a turn.
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(Vector3::Distance(path.back(), {5, 0, 0}), 0, 0.2f);
    // Straight through the wall is 10 units. Round its end at (0, 6) each half is sqrt(25 + 36),
    // about 7.8, so some 15.6 in all.
    EXPECT_GT(Length(path), 14.0f);
    // A corner before the wall's end must keep more than 0.9 from its middle line, which is 0.4
    // clear of its face.
    for (const Vector3& corner : path)
        EXPECT_TRUE(corner.z > 6 || std::abs(corner.x) > 0.9f) << fmt::format("{}", corner);

    EXPECT_FALSE(NavMesh::SamplePosition({0, 2.5f, -2}, 0.3f)) << "the wall's top is too narrow to stand on";
    // Removing the instance takes the mesh out of path finding at once, with no frame in between.
    instance.Remove();
    EXPECT_FALSE(instance.Valid());
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}).empty());
}

TEST_F(NavigationTest, AreasAreBakedAndMasksKeepAgentsOffThem) {
    Level();
    // Collected before the strip exists, so this list holds the floor and the wall alone.
    auto sources = Sources();
    for (auto& source : sources)
        if (source.component->Name() == "Wall") source.area = 3;
    // A strip of area 3 ground across the whole floor, in place of the wall.
    Spawn(R"({"name": "Strip", "position": [0, -0.45, 0], "BoxCollider": {"size": [2, 1, 20]}})");
    // This second collection holds the floor and wall again, so just the strip's triangles are
    // copied over, tagged with area 3. The strip runs the floor's full depth, gap included, with
    // its top 0.05 above the floor, so any crossing has to use area 3.
    auto strip = Sources();
    for (auto& source : strip)
        if (source.component->Name() == "Strip") sources.push_back({.area = 3, .triangles = source.triangles});

    NavMeshData data;
    NavMeshBuilder::UpdateNavMeshData(data, NavMesh::Settings(), sources, Around());
    EXPECT_GT(data.PolygonCount(3), 0);
    NavMesh::AddNavMeshData(data);

    EXPECT_EQ(NavMesh::SamplePosition({0, 0, 7}, 0.5f)->area, 3);
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}).empty());
    // The mask has one bit per area, and clearing bit 3 forbids area 3. The goal is then out of
    // reach, and the result is a partial path on the near side rather than an empty one.
    const auto blocked = NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, ~(1 << 3));
    ASSERT_FALSE(blocked.empty());
    EXPECT_LT(blocked.back().x, 0) << "without area 3 the far side can't be reached";
}

TEST_F(NavigationTest, SourcesComeFromEnabledCollidersOnTheLayersAsked) {
    Level();
    Spawn(R"({"name": "Off", "layer": 4, "BoxCollider": {}})");
    Spawn(R"({"name": "Disabled", "BoxCollider": {"enabled": false}})");
    std::vector<std::string> names;
    // Mask 1 admits layer 0 alone. "Off" fails on its layer, while "Disabled" is on layer 0 and
    // drops out because its collider is disabled.
    for (const auto& source : Sources(1)) names.push_back(source.component->Name());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Floor", "Wall"));

    NavMeshData empty;
    // Nothing sits on layer 5, so there are no sources: the bake reports failure and leaves the
    // data empty.
    EXPECT_FALSE(NavMeshBuilder::UpdateNavMeshData(empty, NavMesh::Settings(), Sources(1 << 5), Around()));
    EXPECT_TRUE(empty.IsEmpty());
}

/// Bakes on a thread of their own.
using NavigationThreadedTest = NavigationTest;

TEST_F(NavigationThreadedTest, ABackgroundBakeFillsItsDataInTheCompletionPhase) {
    Level();
    // Shared ownership lets the bake and the test hold the same data while the bake is still
    // running.
    const auto data = std::make_shared<NavMeshData>();
    const auto operation = NavMeshBuilder::UpdateNavMeshDataAsync(data, NavMesh::Settings(), Sources(), Around());
    int reports = 0;
    operation.OnCompleted(Unbound([&](const NavMeshBakeOperation& done) {
        EXPECT_TRUE(done.IsDone());
        ++reports;
    }));
    // Holds even if the thread has already finished, because the result is handed over during a
    // later frame.
    EXPECT_TRUE(data->IsEmpty());
    // The bake runs on a real thread, so frames alone don't finish it.
    for (int tries = 0; reports == 0 && tries < 10000; ++tries) {
        // Gives the thread real time between frames. The cap of 10000 tries turns a bake that
        // never ends into a failure after ten seconds or more, instead of a hang.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    ASSERT_EQ(reports, 1);
    EXPECT_TRUE(operation.Succeeded());
    EXPECT_FALSE(data->IsEmpty());

    operation.OnCompleted(Unbound([&] { ++reports; }));
    EXPECT_EQ(reports, 1) << "a late subscriber waits for the completion phase";
    Step();
    EXPECT_EQ(reports, 2);
}

TEST_F(NavigationTest, AnAgentWalksRoundTheWallAndFollowsOutsideMoves) {
    Level();
    Bake();
    const auto agent = Spawn<NavMeshAgent>(R"({"position": [-5, 0, 0], "NavMeshAgent": {"speed": 4}})");
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->HasPath());
    // Thirty frames are half a second, so the agent has covered about 2 units of its detour.
    Step(30);
    EXPECT_NEAR(agent->Velocity().Magnitude(), 4, 1e-3f);
    EXPECT_GT(agent->GetTransform().Position().z, 0.5f) << "it heads for the gap";

    // Puts the agent beyond the wall in mid-walk. About 8.5 units remain, a little over 2 seconds
    // at speed 4, so it must go on from the new place and not return to the old route.
    agent->GetTransform().SetPosition({8, 0, 8});
    ASSERT_TRUE(RunUntil([&] { return !agent->HasPath(); }, 10));
    EXPECT_NEAR(Vector3::Distance(agent->GetTransform().Position(), {5, 0, 0}), 0, 0.1f);
    EXPECT_EQ(agent->Velocity(), Vector3());

    EXPECT_FALSE(agent->SetDestination({50, 0, 50})) << "far from any mesh";
    // With no path left, a velocity set by hand drives the agent: 2 units a second for half a
    // second takes z from 0 to -1, and the agent turns to face that way.
    agent->SetVelocity({0, 0, -2});
    Step(30);
    EXPECT_NEAR(agent->GetTransform().Position().z, -1, 0.05f);
    EXPECT_NEAR(agent->GetTransform().Forward().z, -1, 1e-3f);
}

TEST_F(NavigationTest, AStoppedAgentPlansButStaysWhereItIs) {
    Level();
    Bake();
    const auto agent = Spawn<NavMeshAgent>(R"({"position": [-5, 0, 0], "NavMeshAgent": {"isStopped": true}})");
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    Step(30);
    EXPECT_TRUE(agent->HasPath());
    // The wall ends at z 6, so a planned route round it must have a corner beyond z 5 even though
    // the agent never sets off.
    EXPECT_TRUE(std::ranges::any_of(agent->PathCorners(), [](Vector3 corner) { return corner.z > 5; }))
        << "round the wall";
    EXPECT_NEAR(Vector3::Distance(agent->GetTransform().Position(), {-5, 0, 0}), 0, 0.01f);
    EXPECT_EQ(agent->Velocity(), Vector3());
}

}  // namespace
}  // namespace Korvel::Testing
