/*
 * Checks dictionaries whose keys are built from several parts, one with its own storage, and a
 * cache that ties ids to a fixed set of resources. The composite keys draw on collections that are
 * reused, so many checks concern who holds a key's collection after each call. The other tests
 * compare results with a standard map or with short sequences worked out by hand.
 */
#include <map>

#include <gmock/gmock.h>

#include "allocations/count_allocations.h"
#include "engine/core/random.h"
#include "foundation/containers/composite_key_dictionary.h"
#include "foundation/containers/consistancy_cache.h"
#include "foundation/containers/unmanaged_dictionary.h"

namespace Korvel {
namespace {

TEST(CombinationKeyDictionary, IgnoresOrderAndRepeats) {
    CombinationKeyDictionary<int, int> dictionary;
    dictionary.NewKey().AddKey(1).AddKey(2).Add(12);
    // Parts form a set, so 2, 2, 1 finds what was added as 1, 2. Passing true gives the key's
    // collection back for reuse, after which the key is spent; false keeps the key usable.
    EXPECT_EQ(dictionary.NewKey().AddKey(2).AddKey(2).AddKey(1).TryGet(true), 12);
    EXPECT_FALSE(dictionary.NewKey().AddKey(2).Contains(true)) << "a recycled key starts empty";
    auto refused = dictionary.NewKey().AddKey(2).AddKey(1);
    // Moving the key only offers it: when the add is refused, the key must still own its parts, as
    // the next line shows.
    EXPECT_THROW(std::move(refused).Add(0), std::invalid_argument);
    EXPECT_EQ(refused.TryGet(true), 12) << "a refused key keeps its collection";

    auto key = dictionary.NewKey().AddKey(2).AddKey(1);
    // With false the same key can remove the old entry and then add the new one.
    EXPECT_TRUE(key.Remove(false));
    std::move(key).Add(21);
    EXPECT_EQ(dictionary.begin()->value, 21);
    EXPECT_THROW(key.Contains(false), InvalidOperation) << "an added key is spent";
    dictionary.Clear(true);
    auto probe = dictionary.NewKey().AddKey(2).AddKey(1);
    EXPECT_FALSE(probe.Contains(true));
    EXPECT_THROW(probe.Contains(false), InvalidOperation);
}

TEST(CombinationKeyDictionary, AddTakesTheKeysCollectionOver) {
    CombinationKeyDictionary<int, int> dictionary;
    // The add and remove before the measurement get first-time setup out of the way, and building
    // the key outside the lambda keeps its cost out of the count.
    dictionary.NewKey().AddKey(1).AddKey(2).AddKey(3).Add(0);
    ASSERT_TRUE(dictionary.NewKey().AddKey(3).AddKey(2).AddKey(1).Remove(true));
    auto key = dictionary.NewKey().AddKey(1).AddKey(2).AddKey(3);
    // The set's own entry is all that an add allocates: the components are stored, not copied.
    EXPECT_EQ(Testing::CountAllocations([&] { std::move(key).Add(4); }), 1);
    EXPECT_EQ(dictionary.NewKey().AddKey(2).AddKey(1).AddKey(3).TryGet(true), 4);
}

TEST(MultiKeyDictionary, KeepsOrderAndChecksLength) {
    MultiKeyDictionary<int, int> dictionary(2);
    dictionary.NewKey().AddKey(1).AddKey(2).Add(12);
    auto key = dictionary.NewKey().AddKey(2);
    // One part where two are required. Neither failed call spends the key, so the missing part can
    // be added and the key used after all.
    EXPECT_THROW(std::move(key).Add(0), KeyCountMismatchException);
    EXPECT_THROW(key.TryGet(true), KeyCountMismatchException);
    std::move(key.AddKey(1)).Add(21);
    // Here order counts: 1, 2 and 2, 1 are two entries.
    EXPECT_EQ(dictionary.Count(), 2);
    dictionary.Clear(1);
    // After Clear(1) a key of a single part is accepted, where a lookup with one was refused
    // before.
    EXPECT_FALSE(dictionary.NewKey().AddKey(1).Contains(true));
}

TEST(UnmanagedDictionary, AgreesWithAStandardMapUnderChurn) {
    UnmanagedDictionary<int, int> dictionary;
    std::map<int, int> expected;
    // The fixed seed makes a failure repeatable.
    RandomGenerator random(1);
    for (int step = 0; step < 3000; ++step) {
        const int key = random.Range(-150, 150);
        // One removal for every two writes lets the dictionary fill up while slots keep being
        // freed. Keys run on both sides of zero, so negative hashes are covered.
        if (step % 3 == 0) {
            ASSERT_EQ(dictionary.Remove(key), expected.erase(key) == 1);
        } else {
            dictionary.Set(key, expected[key] = step);
        }
    }
    EXPECT_EQ(dictionary.Count(), std::ssize(expected));
    EXPECT_GE(dictionary.BucketCount(), 128);
    // With equal counts, finding every expected pair also rules out extra ones.
    for (const auto& [key, value] : expected) EXPECT_EQ(dictionary[key], value);
}

TEST(UnmanagedDictionary, ReusesTheLowestSlotAndRejectsMisuse) {
    UnmanagedDictionary<int, int> dictionary;
    for (const int key : {10, 20, 30}) dictionary.Add(key, 0);
    dictionary.Remove(20);
    dictionary.Remove(10);
    // The new key takes the first slot, which 10 had left. Walking goes by slot, so 40 comes
    // before 30.
    dictionary.Add(40, 0);
    std::vector<int> keys;
    for (const auto pair : dictionary.GetEnumerator()) keys.push_back(pair.key);
    EXPECT_THAT(keys, testing::ElementsAre(40, 30));
    EXPECT_THROW(dictionary.Add(30, 1), std::invalid_argument);
    EXPECT_THROW(dictionary[10], std::out_of_range);
    // The extra parentheses keep the macro from splitting its argument at the comma.
    EXPECT_THROW((UnmanagedDictionary<int, int>(0)), std::out_of_range);
}

TEST(ConsistancyCache, AnIdKeepsItsResourceWhileRequired) {
    ConsistancyCache<char, float> cache({'a', 'b'});
    const auto refresh = [&](std::vector<int> ids) {
        for (const int id : ids) cache.AddRequirement(id, 0.0f);
        std::string resources;
        for (const auto pair : cache.ConsumePairs()) resources += pair.resource;
        return resources;
    };
    // Traced: 5 gets a and 7 gets b; then 7 keeps b and 9 takes the freed a.
    EXPECT_EQ(refresh({5, 7}), "ab");
    EXPECT_EQ(refresh({7, 9}), "ba");
    // Id 3 is asked for first, yet 9 keeps a. New ids must therefore wait until the kept ones are
    // known, and 3 gets the b that 7 gave up.
    EXPECT_EQ(refresh({3, 9}), "ba");
    EXPECT_EQ(refresh({3}), "b");
    EXPECT_FALSE(cache.IsResourceUsed(0));
    EXPECT_TRUE(cache.IsResourceUsed(1));
    EXPECT_EQ(refresh({}), "");
    // Three ids cannot share two resources. The failed refresh does not clear its ids, so asking
    // for 1 again counts as a duplicate.
    EXPECT_THROW(refresh({1, 2, 3}), std::out_of_range);
    EXPECT_THROW(cache.AddRequirement(1, 0.0f), std::invalid_argument) << "an unfinished refresh keeps its ids";
}

}  // namespace
}  // namespace Korvel
