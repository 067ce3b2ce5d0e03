/*
 * Checks containers that leave their backing array open to callers, so the tests look at capacity,
 * slot positions and leftover contents besides the values. The fast operations skip clearing or
 * keeping order, and their exact results are pinned here. Some loops add elements while they run,
 * which the enumerators must allow.
 */
#include <gmock/gmock.h>

#include "foundation/containers/array_indexer.h"
#include "foundation/containers/exposed_list.h"
#include "foundation/containers/exposed_queue.h"
#include "foundation/containers/exposed_sorted_list.h"

namespace Korvel {
namespace {

using testing::ElementsAre;

ExposedList<int> OneTo(int last) {
    ExposedList<int> list;
    for (int value = 1; value <= last; ++value) list.Add(value);
    return list;
}

// Copies a range into a vector, so that the matchers can compare enumerators and views too.
std::vector<int> Collect(auto range) {
    std::vector<int> values;
    for (const int value : range) values.push_back(value);
    return values;
}

TEST(ExposedList, GrowsByDoubling) {
    ExposedList<bool> list(0);
    list.Add(true);
    EXPECT_EQ(list.Capacity(), 4);
    // Doubling 4 gives 8, which is too small, so the capacity becomes the requested 10. Repeating
    // the call changes nothing.
    list.SetCountFast(10);
    list.SetCountFast(10);
    EXPECT_EQ(list.Capacity(), 10);
    list.SetCount(10);
    // SetCount differs from the fast form: on a full list of ten it doubles the capacity although
    // the count stays the same.
    EXPECT_EQ(list.Capacity(), 20);
    EXPECT_TRUE(list.Trim());
    EXPECT_FALSE(list.Trim());
    EXPECT_TRUE(list.First());
}

TEST(ExposedList, OnlyFastOperationsLeaveOldContents) {
    ExposedList<int> list = OneTo(3);
    EXPECT_EQ(list.RemoveLastFast(), 3);
    EXPECT_FALSE(list.Contains(3));
    // The slot still holds the 3 that the fast removal left behind, and AddFast brings it back by
    // raising the count.
    EXPECT_EQ(list[list.AddFast()], 3);
    EXPECT_EQ(list.RemoveFast(0), 1);
    list.ClearFast();
    list.SetCountFast(3);
    // RemoveFast(0) moved the last element, 3, into the gap and zeroed the slot it came from.
    // ClearFast reset only the count, so all this shows again.
    EXPECT_THAT(list.ToArray(), ElementsAre(3, 2, 0));
    list.Clear();
    list.SetCountFast(2);
    EXPECT_THAT(list.ToArray(), ElementsAre(0, 0));
}

TEST(ExposedList, InsertsAndRemoves) {
    ExposedList<int> list = OneTo(10);
    // The last three elements fill the gap of 3, 4, 5, which avoids shifting the rest but changes
    // the order.
    list.RemoveRangeFast(2, 3);
    EXPECT_THAT(list.ToArray(), ElementsAre(1, 2, 8, 9, 10, 6, 7));
    // Only 7 lies behind this range, so it alone moves up: 1, 2, 8, 7.
    list.RemoveRangeFast(3, 3);
    list.Insert(1, 50);
    list.RemoveAt(0);
    list.Reverse();
    EXPECT_THAT(list.ToArray(), ElementsAre(7, 8, 2, 50));
    EXPECT_EQ(list.IndexOf(2), 2);
}

TEST(ExposedList, BadIndexesThrowAndChangeNothing) {
    ExposedList<int> list;
    EXPECT_THROW(list.RemoveLast(), std::out_of_range);
    EXPECT_THROW(list.RemoveFast(0), std::out_of_range);
    EXPECT_THROW(list.array[4], std::out_of_range);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ExposedList, ALoopSeesWhatItAdds) {
    ExposedList<int> list = OneTo(1);
    for (const int value : list) {
        // Nine elements outgrow the first array, so the loop must go through the list and not hold
        // on to its storage.
        if (value < 9) list.Add(value + 1);
    }
    EXPECT_EQ(list.Last(), 9);
}

TEST(ExposedQueue, WrapsAndUnwrapsOnGrowth) {
    ExposedQueue<int> queue;
    for (const int value : {1, 2, 3, 4}) queue.Enqueue(value);
    queue.Dequeue();
    queue.Dequeue();
    for (const int value : {5, 6}) queue.Enqueue(value);
    // The array of four now holds 5, 6, 3, 4: the head is at slot 2 and the last element at slot
    // 1.
    EXPECT_EQ(queue.TailIndex(), 1);
    EXPECT_THAT(Collect(queue.GetIndexEnumerator()), ElementsAre(2, 3, 0, 1));
    EXPECT_THAT(Collect(queue.GetReversedIndexEnumerator()), ElementsAre(1, 0, 3, 2));

    queue.Enqueue(7);
    // Growing copies from the head on, so the elements lie in order from slot 0 again.
    EXPECT_THAT(Collect(queue.array), ElementsAre(3, 4, 5, 6, 7, 0, 0, 0));
    queue.Dequeue();
    queue.TrimExcess();
    EXPECT_THAT(Collect(queue.array), ElementsAre(4, 5, 6, 7));
    queue.Clear();
    EXPECT_THROW(queue.Dequeue(), InvalidOperation);
}

TEST(ExposedQueue, AForwardWalkSeesWhatItAdds) {
    ExposedQueue<int> queue(2);
    queue.Enqueue(1);
    std::vector<int> seen;
    for (const int index : queue.GetIndexEnumerator()) {
        // Reads through the queue on each turn because growth replaces the array. Nothing is
        // dequeued, so the head stays at slot 0 and the indexes stay valid.
        const int value = queue.array[index];
        seen.push_back(value);
        if (value < 6) queue.Enqueue(value + 1);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(ExposedSortedList, OrdersKeysAsUnsigned) {
    ExposedSortedList<int> list;
    for (const int key : {5, -1, 1, 3, 7}) list.Add(key, key * 10);
    // As an unsigned number -1 is the largest key, so it comes last.
    EXPECT_THAT(Collect(list | std::views::transform(&ExposedSortedList<int>::Pair::key)), ElementsAre(1, 3, 5, 7, -1));
    EXPECT_EQ(list.Capacity(), 8);
    // A missing key gives the complement of the place where it would go: 1 and 3 are smaller than
    // 4, hence ~2.
    EXPECT_EQ(list.GetIndex(4), ~2);
    EXPECT_EQ(list[-1], -10);
    EXPECT_EQ(list.TryGetValue(0), nullptr);
    // The brackets take keys: position 4 exists in this list, but key 4 does not.
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(list.Add(3, 0), std::invalid_argument);
}

TEST(ArrayIndexer, WritesOnlyWhenAllowed) {
    std::vector<int> array{1, 2};
    ArrayIndexer(array, true).Set(0, 5);
    EXPECT_THROW(ArrayIndexer(array, false).Set(1, 5), InvalidOperation);
    // The permitted write reached the vector itself, and the refused one left the 2 alone.
    EXPECT_THAT(array, ElementsAre(5, 2));
}

}  // namespace
}  // namespace Korvel
