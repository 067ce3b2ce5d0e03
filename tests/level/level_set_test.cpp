/*
 * Checks how level ids pack into one number and how a level set is read through them. The id test
 * stands alone; the others load a set from JSON text, whose keys read "world.level", and query it.
 * Two of them share a set with null entries and missing worlds, since walks and linear indexes
 * skip such gaps while the counts include them.
 */
#include "level/catalogue/base_level_set.h"
#include "support/level_test.h"

namespace Korvel::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ID = ALevelSet::ID;

TEST(LevelIds, PackTheirPartsAndOrderUnsigned) {
    ID id = ID::New(0, 4);
    // Each part is stored plus one, so 0 means unset: world 0 gives 1 << 24 = 16,777,216 and level
    // 4 gives 5 << 10 = 5,120, together 16,782,336.
    EXPECT_EQ(id.Value(), 16'782'336);
    EXPECT_EQ(id.ToString(), "{0, 4, -1, -1}");
    EXPECT_EQ(id.Depth(), 2);
    id.SetLevel(-1);
    EXPECT_EQ(id, ID::New(0));
    id.SetWorld(255);
    EXPECT_EQ(id, ID());
    EXPECT_EQ(ID::New().ToString(), "{254, 16382, 62, 14}");
    // An unset part sorts before a set one, so a world precedes its own levels. World 200 is
    // stored as 201, which sets the top bit; a signed comparison would put it first.
    EXPECT_TRUE(std::ranges::is_sorted(
        std::vector{ID::New(0), ID::New(0, 0), ID::New(0, 0, 0), ID::New(0, 1), ID::New(1), ID::New(200)}));
}

class LevelSets : public Testing::LevelTest {
protected:
    BaseLevelSet& Load(std::string_view levels) {
        Assets().AddText("a", R"({"type": "Level"})");
        Assets().AddText("b", R"({"type": "Level"})");
        return *LoadText<BaseLevelSet>(fmt::format(R"({{"type": "BaseLevelSet", "levels": {}}})", levels));
    }
    BaseLevelSet& LoadWithGaps() {
        return Load(R"({"200.0": "b", "0.0": "a", "0.1": null, "0.2": "a", "2.0": "a", "200.1": null})");
    }
};

TEST_F(LevelSets, WalkOverEntriesThatAreNotPlayable) {
    const BaseLevelSet& set = LoadWithGaps();
    std::vector<ID> walked{set.ToNearestLevelId(ID())};
    for (ID id = walked[0]; set.TryIncreaseLevel(id);) walked.push_back(id);
    EXPECT_THAT(walked, ElementsAre(ID::New(0, 0), ID::New(0, 2), ID::New(2, 0), ID::New(200, 0)));
    EXPECT_EQ(std::ranges::distance(set.GetAllLevels()), 4);
    EXPECT_EQ(set[ID::New(200, 0)].Path(), "b");

    ID id = ID::New(0, 2);
    EXPECT_TRUE(set.TryDecreaseLevel(id));
    EXPECT_FALSE(set.TryDecreaseLevel(id));
    EXPECT_THAT(set.GetDependencies(ID::New(2, 0)), ElementsAre(ID::New(0, 2)));
    EXPECT_THAT(set.GetDependencies(ID::New(1, 0)), IsEmpty());
    // The search goes forward from the null 0.1 to 0.2, and back to the last level when nothing
    // follows.
    EXPECT_EQ(set.ToNearestLevelId(ID::New(0, 1)), ID::New(0, 2));
    EXPECT_EQ(set.ToNearestLevelId(ID::New(201, 0)), ID::New(200, 0));
    EXPECT_THROW(set[ID::New(1, 0)], std::out_of_range);
}

TEST_F(LevelSets, CountWorldsLevelsAndLinearIndexes) {
    const BaseLevelSet& set = LoadWithGaps();
    EXPECT_EQ(set.WorldCount(), 201);
    EXPECT_EQ(set.GetLevelCount(0), 3);
    EXPECT_EQ(set.GetLevelCount(1), 0);
    EXPECT_EQ(set.GetLevelCount(200), 2);

    ID id;
    int index = 0;
    for (int linear = 0; linear < 4; ++linear) {
        EXPECT_TRUE(set.TryGetIDFromLinearIndex(linear, id) && set.TryGetLinearIndex(id, index));
        EXPECT_EQ(index, linear);
    }
    for (const int missing : {-2, -1, 4}) EXPECT_FALSE(set.TryGetIDFromLinearIndex(missing, id));
    EXPECT_TRUE(set.TryGetLinearIndex(ID::New(0, 1), index));
    // The call returns true even for a null entry, so the sign has to be checked: -2 is ~1, and 1
    // is the index of 0.2, the next playable level.
    EXPECT_EQ(index, -2);
}

TEST_F(LevelSets, RejectBadIdsAndPaths) {
    for (const char* levels : {R"({"0.x": "a"})", R"({"255.0": "a"})", R"({"0.0": "missing"})"}) {
        EXPECT_THROW(Load(levels), AssetError) << levels;
    }
    EXPECT_THROW(Load("{}").WorldCount(), std::out_of_range);
}

}  // namespace
}  // namespace Korvel::Core
