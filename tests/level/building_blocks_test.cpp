/*
 * Tests small parts that levels are built from: singletons, reusable ids, integer rectangles, slot
 * descriptions and the stored state of a 2D body. The tests don't depend on each other and play no
 * level. Several of them pin edge cases that callers rely on, such as giving an id back twice,
 * negative sizes and coordinates at the limits of int.
 */
#include <limits>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "level/model/basic_physical_2d_state.h"
#include "level/model/logic_slot.h"
#include "level/support/auto_id.h"
#include "level/support/singletons.h"
#include "support/level_test.h"

namespace Korvel::Core {
namespace {

using BuildingBlocks = Testing::LevelTest;

struct Referee : KorvelComponentSingleton<Referee> {};
struct Rules : SingletonDataAsset<Rules> {};

TEST_F(BuildingBlocks, ASecondSingletonComponentDestroysItsObject) {
    const Ref<Referee> first = Referee::Instance();
    EXPECT_EQ(first->Name(), "Referee");

    const Ref<SceneObject> rival = SceneObject::Create("rival");
    // The newcomer loses, and its whole object goes at once, not just the component. A reference
    // returned by this call must not be used.
    rival->AddComponent<Referee>();
    EXPECT_FALSE(rival);
    EXPECT_EQ(Ref(Referee::Instance()), first);

    Referee::DestroySingleton();
    EXPECT_FALSE(first || Referee::Exists());
}

TEST_F(BuildingBlocks, ASingletonAssetIsFoundByItsClassName) {
    // The path comes from the class name. A failed lookup isn't remembered, so the same call
    // succeeds once the type and the asset are there.
    EXPECT_THAT(Rules::Instance, testing::ThrowsMessage<AssetError>("Rules can not be found at path Resources/Rules!"));
    Assets().Types().Add<Rules>("Rules");
    Assets().AddText("Resources/Rules", R"({"type": "Rules"})");
    EXPECT_EQ(Rules::Instance().Path(), "Resources/Rules");
}

TEST_F(BuildingBlocks, IdsThatWereGivenBackComeFirst) {
    AutoID::Reset();
    AutoID one, two, three;
    // Giving an id back twice frees it once: the next ids are 2 and then 4, not 2 again. The
    // temporaries don't return theirs when destroyed; that takes Dispose.
    two.Dispose();
    two.Dispose();
    EXPECT_EQ(AutoID().ID(), 2u);
    EXPECT_EQ(AutoID().ID(), 4u);

    three.Dispose();
    // Reset restarts the count but keeps the ids that were given back, so 3 comes first and then
    // 1, which `one` still holds.
    AutoID::Reset();
    EXPECT_EQ(AutoID().ID(), 3u);
    EXPECT_EQ(AutoID().ID(), one.ID());
}

TEST_F(BuildingBlocks, ARectanglesEdgesComeTheRightWayRoundEvenPastTheIntRange) {
    // Edges are 64-bit, so max + 1 and min - 1 can be written here and compared without overflow.
    constexpr std::int64_t max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    const std::pair<Piece::RectInt, PieceRectEdges> cases[] = {
        {{1, 2, 3, 4}, {1, 2, 4, 6}},
        {{5, 0, -3, 1}, {2, 0, 5, 1}},
        {{3, 2, -3, -2}, {0, 0, 3, 2}},
        {{4, 4, 0, 0}, {4, 4, 4, 4}},
        {{int(max), int(min), 1, -1}, {max, min - 1, max + 1, min}},
    };
    for (const auto& [rect, edges] : cases) {
        EXPECT_EQ(rect.Edges(), edges) << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    }
    // As ints the edges are clamped: the upper x, max + 1, becomes max, and the lower y, min - 1,
    // becomes min.
    const Piece::RectInt beyond(int(max), int(min), 1, -1);
    EXPECT_EQ(beyond.Max(), Vector2Int(int(max), int(min)));
    EXPECT_EQ(beyond.Min(), Vector2Int(int(max), int(min)));
}

TEST_F(BuildingBlocks, ARectangleOfNegativeWidthKeepsItsUpperEdge) {
    // From x = 5 with width -3 the rectangle spans 2 to 5. Setting the lower edge to 0 keeps 5 as
    // the upper one, and the width turns positive.
    Piece::RectInt rect(5, 0, -3, 1);
    EXPECT_EQ(rect.Min(), Vector2Int(2, 0));
    rect.SetXMin(0);
    EXPECT_EQ(rect, Piece::RectInt(0, 0, 5, 1));
}

TEST_F(BuildingBlocks, SlotsDescribeThemselves) {
    EXPECT_EQ((LogicSlot{.name = "set", .parameter = &typeid(float)}).ToString(), "set\nfloat->void");
    EXPECT_EQ((Piece::SlotInfo{.name = "set", .type = Piece::SlotType::Float}).ToString(), "set\tFloat | Void");
}

TEST_F(BuildingBlocks, EverySlotKindNamesTheValueItCarries) {
    using enum Piece::SlotType;
    const std::vector<std::pair<Piece::SlotType, const std::type_info*>> kinds{
        {Void, nullptr},
        {Transform, &typeid(Korvel::Transform)},
        {RigidBody2D, &typeid(Korvel::RigidBody2D)},
        {Float, &typeid(float)},
        {Collider, &typeid(Collider2D)},
        {String, &typeid(std::string)},
        {Vector3, &typeid(Korvel::Vector3)},
        {Bool, &typeid(bool)},
        {Color, &typeid(Korvel::Color)},
        {RigidBody3D, &typeid(RigidBody)},
    };
    for (const auto& [kind, carried] : kinds) {
        const std::type_info* cast = Piece::SlotInfo::CastSlot(kind);
        // The pointers are compared first because Void carries null. Otherwise the type_info
        // objects are compared by value, since one type may have more than one address.
        EXPECT_TRUE(cast == carried || (cast && carried && *cast == *carried)) << EnumName(kind);
    }
}

TEST_F(BuildingBlocks, ABodySnapshotPutsItsTypeBackBeforeItsMotion) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    // Moves the parent away so that local and world positions differ: the snapshot must hold (1,
    // 2), not (11, 2).
    parent.SetPosition({10, 0, 0});
    RigidBody2D& moving = SceneObject::Create("moving", parent).AddComponent<RigidBody2D>();
    moving.GetTransform().SetLocalPosition({1, 2, 5});
    moving.GetTransform().SetLocalEulerAngles({0, 0, 30});
    moving.SetBodyType(BodyType2D::Kinematic);
    moving.SetVelocity({3, 0});
    moving.SetAngularVelocity(45);

    const auto state = CloneStored(Serialization::BasicPhysical2DState(moving));
    EXPECT_EQ(state.position, Vector2(1, 2));

    RigidBody2D& still = SceneObject::Create("still", parent).AddComponent<RigidBody2D>();
    // A static body doesn't move, so velocities applied before the type was restored would be
    // lost.
    still.SetBodyType(BodyType2D::Static);
    state.ApplyState(still);
    EXPECT_EQ(still.BodyType(), BodyType2D::Kinematic);
    // The snapshot is flat: the 5 in z isn't stored, and the target keeps its own 0.
    EXPECT_EQ(still.GetTransform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_TRUE(Quaternion::Approximately(still.GetTransform().LocalRotation(), moving.GetTransform().LocalRotation()));
    EXPECT_EQ(still.Velocity(), Vector2(3, 0));
    EXPECT_EQ(still.AngularVelocity(), 45);
}

}  // namespace
}  // namespace Korvel::Core
