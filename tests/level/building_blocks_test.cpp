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
    rival->AddComponent<Referee>();
    EXPECT_FALSE(rival);
    EXPECT_EQ(Ref(Referee::Instance()), first);

    Referee::DestroySingleton();
    EXPECT_FALSE(first || Referee::Exists());
}

TEST_F(BuildingBlocks, ASingletonAssetIsFoundByItsClassName) {
    EXPECT_THAT(Rules::Instance, testing::ThrowsMessage<AssetError>("Rules can not be found at path Resources/Rules!"));
    Assets().Types().Add<Rules>("Rules");
    Assets().AddText("Resources/Rules", R"({"type": "Rules"})");
    EXPECT_EQ(Rules::Instance().Path(), "Resources/Rules");
}

TEST_F(BuildingBlocks, IdsThatWereGivenBackComeFirst) {
    AutoID::Reset();
    AutoID one, two, three;
    two.Dispose();
    two.Dispose();
    EXPECT_EQ(AutoID().ID(), 2u);
    EXPECT_EQ(AutoID().ID(), 4u);

    three.Dispose();
    AutoID::Reset();
    EXPECT_EQ(AutoID().ID(), 3u);
    EXPECT_EQ(AutoID().ID(), one.ID());
}

TEST_F(BuildingBlocks, ARectangleOfNegativeWidthKeepsItsUpperEdge) {
    Piece::RectInt rect(5, 0, -3, 1);
    EXPECT_EQ(rect.Min(), Vector2Int(2, 0));
    rect.SetXMin(0);
    EXPECT_EQ(rect, Piece::RectInt(0, 0, 5, 1));
}

TEST_F(BuildingBlocks, SlotsDescribeThemselves) {
    EXPECT_EQ((LogicSlot{.name = "set", .parameter = &typeid(float)}).ToString(), "set\nfloat->void");
    EXPECT_EQ((Piece::SlotInfo{.name = "set", .type = Piece::SlotType::Float}).ToString(), "set\tFloat | Void");
}

}  // namespace
}  // namespace Korvel::Core
