/*
 * Checks a map that chooses its own integer keys, always the lowest free one, and its loading from
 * JSON. In the short form a null marks a free key; the long form lists the internal fields, which
 * must agree with each other.
 */
#include "foundation/containers/auto_indexed_map.h"

#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;

AutoIndexedMap<int> Parse(std::string_view json) {
    const TextDocument document("map", json);
    return TextNode(document).As<AutoIndexedMap<int>>();
}

TEST(AutoIndexedMapTest, HandsOutTheLowestFreeKeyAlsoAfterBeingStored) {
    // Keys 1 and 3 are taken. Index 1 counts elements, not keys, so it means the second element,
    // at key 3.
    AutoIndexedMap<int> map = CloneStored(Parse("[null, 11, null, 13]"));
    EXPECT_EQ(map.IndexToKey(1), 3);
    EXPECT_THROW(map[0], std::out_of_range);
    EXPECT_THROW(map.Set(2, 0), std::out_of_range);
    // The gaps 0 and 2 are filled before the map grows to key 4. Values equal their keys here.
    for (int key : {0, 2, 4}) EXPECT_EQ(map.AddElement(key), key);

    EXPECT_TRUE(map.RemoveByValue(4) && map.RemoveElement(1));
    map.Trim();
    // Key 3 is now the highest in use, so four slots remain. Key 1 is free but lies below it, and
    // trimming does not move elements.
    EXPECT_EQ(map.Capacity(), 4);
    EXPECT_EQ(map.AddElement(0), 1);
}

TEST(AutoIndexedMapTest, AWalkSurvivesRemovingTheCurrentElement) {
    AutoIndexedMap<int> map = Parse("[10, null, 12]");
    std::vector<int> seen;
    for (const auto [key, value] : map.Pairs()) {
        seen.push_back(value);
        map.RemoveElement(key);
    }
    EXPECT_THAT(seen, ElementsAre(10, 12));
    EXPECT_EQ(map.MaxIndex(), -1);
}

// In turn: an element marked present that is not there, a next index past the elements, and a
// count that misses one. Reading the fields accepts them; the copy through storage must refuse.
TEST(AutoIndexedMapTest, StoredFieldsThatDisagreeAreAnError) {
    for (const char* json : {R"({"elements": [], "existences": [1], "nextIndex": 1, "count": 1})",
                             R"({"elements": [5], "existences": [1], "nextIndex": 9, "count": 1})",
                             R"({"elements": [5], "existences": [1], "nextIndex": 1, "count": 0})"}) {
        const TextDocument document("map", json);
        AutoIndexedMap<int> map;
        TextNode(document).ReadFields(map);
        EXPECT_THROW(CloneStored(map), std::invalid_argument) << json;
    }
}

}  // namespace
}  // namespace Korvel
