/*
 * Exercises the reuse of scene objects, from references that spawn copies of a template down to
 * the plain pools. A reference settles on a cache at its first spawn, and the cache hands out
 * waiting copies or makes new ones. A stopped or hidden copy becomes available again once a sweep
 * collects it, and sweeps keep a minimum delay between them, so tests wait that delay out before
 * they expect a recycled copy. The later tests use PrefabCache, Pool and BasicPool directly,
 * without a reference.
 */
#include "engine/core/math/formatters.h"
#include "foundation/pools/basic_pool.h"
#include "foundation/pools/cache_behaviour.h"
#include "foundation/pools/pool.h"
#include "foundation/register_types.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "foundation/reuse/reusable_cache.h"
#include "foundation/reuse/reusable_group.h"
#include "foundation/reuse/reusable_reference.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

class Reuse : public Testing::WorldTest {
protected:
    Reuse() : WorldTest(RegisterFoundationTypes) {}

    static Ref<BasicReusableItem> MakeItem(const char* name = "Spark") {
        SceneObject& object = SceneObject::Create(name);
        // The main object is a child of the item's own object, so hiding the item hides it too.
        return object.AddComponent<BasicReusableItem>(
            [&](BasicReusableItem& item) { item.mainObject = SceneObject::Create("Look", object.GetTransform()); });
    }

    /// Spawns both of the copies that wait from the start, and returns the second.
    Ref<AReusableItem> UseUpSpares() {
        // With both copies in use, the next spawn has to sweep or make a new copy.
        reference.SpawnItem({}, parent);
        return reference.SpawnItem({}, parent);
    }

    // The extra 0.05 puts the clock clearly past the delay rather than right on its edge.
    void WaitOutSweepDelay() { RunFor(ReusableCache::c_minSweepDelay + 0.05f); }

    // Members are initialised in the order they are declared, and parent needs root just as
    // reference needs original, so keep this order.
    Ref<Transform> root = SceneObject::Create("Root").GetTransform();
    Ref<Transform> parent = SceneObject::Create("Parent", root).GetTransform();
    Ref<BasicReusableItem> original = MakeItem();
    ReusableReference reference{original};
};

TEST_F(Reuse, SpawnsLocallyAndKeepsToItsFirstCache) {
    parent->SetLocalPosition({10, 0, 0});
    // The position is local to the parent: with the parent at x = 10, (1, 2, 3) ends up at (11, 2,
    // 3).
    EXPECT_EQ(reference.SpawnItem({1, 2, 3}, parent)->GetTransform().Position(), Vector3(11, 2, 3));
    // Without a parent the copy goes under the object of the cache, which the first spawn found at
    // Root.
    EXPECT_EQ(reference.SpawnItem({})->GetTransform().Parent(), root);
    EXPECT_THROW(reference.GetCurrentItem<ReusableGroup>(), InvalidCast);

    // Takes the cache and its copies away with Root. The reference must then report no item and
    // move on to the fallback cache instead of failing.
    DestroyImmediately(root->GetSceneObject());
    EXPECT_FALSE(reference.HasItem());
    EXPECT_EQ(reference.SpawnItem({})->Cache()->Name(), "fallback effect player");
    EXPECT_FALSE(ReusableReference().SpawnItem({}));
}

TEST_F(Reuse, SpawnsAtAWorldPositionWhateverThePoseOfItsParent) {
    root->SetPosition({0, 5, 0});
    parent->SetLocalPosition({10, 0, 0});
    // Offset, rotation and scale all differ from the defaults, so mixing up local and world space
    // anywhere would miss the spot. The comparison is approximate because the conversion rounds.
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    const Vector3 spot(1, 2, 3);
    EXPECT_TRUE(Vector3::Approximately(reference.SpawnItemAtWorld(spot, parent)->GetTransform().Position(), spot));
    const Ref<AReusableItem> loose = reference.SpawnItemAtWorld(spot);
    EXPECT_EQ(loose->GetTransform().Parent(), root) << "under the object of the reference's cache";
    EXPECT_TRUE(Vector3::Approximately(loose->GetTransform().Position(), spot));
    EXPECT_FALSE(ReusableReference().SpawnItemAtWorld(spot));
}

// Takes both kinds of reference from text, so one test can show that each is written as a plain
// path.
struct Spawner : Component {
    static void Describe(Fields<Spawner>& fields) {
        fields.Add("plain", &Spawner::plain).Add("typed", &Spawner::typed);
    }

    ReusableReference plain;
    ReusableReferenceOf<BasicReusableItem> typed;
};

TEST_F(Reuse, InTextAReferenceIsItsTemplatesPath) {
    Assets().Types().Add<Spawner>("Spawner");
    // The template is written as inactive, so active copies below show that spawning switches them
    // on.
    const std::string path =
        AddText(R"({"active": false, "BasicReusableItem": {"mainObject": "#Look"}, "children": {"Look": {}}})");
    const Ref<Spawner> spawner =
        Spawn<Spawner>(fmt::format(R"({{"Spawner": {{"plain": "{0}", "typed": "{0}"}}}})", path));
    EXPECT_TRUE(spawner->plain.SpawnItem({}, parent)->IsActive());
    EXPECT_TRUE(spawner->typed.SpawnItem({}, parent)->mainObject->IsActiveInHierarchy());
}

// The copies made ahead of need stay hidden until they are spawned.
TEST_F(Reuse, SpareCopiesWaitHidden) {
    const Ref<AReusableItem> first = reference.SpawnItem({}, parent);
    // Inactive objects must be included, or the waiting copy would be missed. The original is not
    // under Root and does not count.
    const std::vector<Ref<AReusableItem>> copies =
        root->GetSceneObject().GetComponentsInChildren<AReusableItem>(Search::IncludeInactive);
    ASSERT_EQ(copies.size(), 2u);
    for (const Ref<AReusableItem>& copy : copies) {
        EXPECT_EQ(copy->GetSceneObject().IsActiveSelf(), copy == first);
    }
    EXPECT_TRUE(reference.SpawnItem({}, parent)->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(Reuse, ARecycledItemIsNoLongerItsOldHolders) {
    const Ref<AReusableItem> item = UseUpSpares();
    item->Stop();
    EXPECT_FALSE(reference.HasItem());
    // Stopping alone does not make the item available again. A sweep has to collect it, and that
    // needs the delay to pass.
    WaitOutSweepDelay();

    // Spawns through the cache, not the reference, so the item gets a new holder. The reference
    // remembers the first run while the item is now on run 2, so it reports no item and its Stop
    // must leave the new run alone.
    EXPECT_EQ(reference.Cache()->SpawnItem(original, {}, parent), item);
    EXPECT_EQ(item->RunId(), 2);
    EXPECT_FALSE(reference.HasItem());
    reference.Stop();
    EXPECT_TRUE(item->IsActive());
}

TEST_F(Reuse, ABurstMakesCopiesRatherThanSweepAgain) {
    UseUpSpares();
    WaitOutSweepDelay();
    // Both earlier copies are still playing, so the sweep this spawn triggers finds nothing and a
    // third copy is made. That sweep also restarts the delay.
    const Ref<AReusableItem> third = reference.SpawnItem({}, parent);
    reference.StopImmediately();
    // The third copy is already stopped, but the delay has not passed, so a new copy is made
    // instead of a second sweep.
    EXPECT_NE(reference.SpawnItem({}, parent), third);
    reference.CleanLeftOvers();
    EXPECT_EQ(Messages().back(), "False");

    // With the time scale at zero the delay still runs out, so it is measured in unscaled time.
    Time::SetScale(0);
    WaitOutSweepDelay();
    reference.CleanLeftOvers();
    EXPECT_EQ(Messages().back(), "True");
    EXPECT_EQ(third->GetTransform().Parent(), root);
    EXPECT_FALSE(third->GetSceneObject().IsActiveSelf());
}

TEST_F(Reuse, ASweepTakesHiddenItemsAndDropsDestroyedOnes) {
    DestroyImmediately(UseUpSpares()->GetSceneObject());
    // The remaining copy was not stopped. Hiding its parent is enough for the sweep to collect it,
    // while the destroyed copy appears in neither count.
    parent->GetSceneObject().SetActive(false);
    WaitOutSweepDelay();
    reference.CleanLeftOvers();
    EXPECT_EQ(reference.Cache()->ActiveCacheInfo().InstanceCount(), 0);
    EXPECT_EQ(reference.Cache()->DeactiveCacheInfo().InstanceCount(), 1);
}

TEST_F(Reuse, InspectionOrdersTemplatesByAge) {
    reference.SpawnItem({}, parent);
    RunFor(1);
    ReusableReferenceOf<BasicReusableItem> younger(MakeItem("Zap"));
    EXPECT_TRUE(younger.SpawnItem({}, parent));
    const ReusableCache::CacheInfo info = reference.Cache()->ActiveCacheInfo();
    EXPECT_EQ(info.OrderByAvarageAge().front().name, "Zap");
    // One copy is about 1 old and the other about 0, which averages to 0.5. Both references
    // spawned under the same parent and so share one cache.
    EXPECT_NEAR(info.AvarageAge(), 0.5f, 0.03f);
}

TEST_F(Reuse, AGroupIsActiveWhileAnyOfItsItemsIs) {
    ReusableGroup& group = root->GetSceneObject().AddComponent<ReusableGroup>();
    // The group plays these very objects, not copies of them, so the original itself reports the
    // group's cache.
    group.items = {original, MakeItem()};
    group.Play(ReusableCache::Fallback());
    EXPECT_EQ(original->Cache(), group.Cache());
    original->Stop();
    EXPECT_TRUE(group.IsActive());
    group.Stop();
    EXPECT_FALSE(group.IsActive());
}

TEST_F(Reuse, AGroupPassesOverItemsThatAreGone) {
    const Ref<BasicReusableItem> gone = MakeItem("Gone");
    ReusableGroup& group = original->GetSceneObject().AddComponent<ReusableGroup>();
    // A destroyed item and a null stand before the live one, so playing and stopping must get past
    // both to reach it.
    group.items = {gone, nullptr, MakeItem()};
    DestroyImmediately(gone->GetSceneObject());

    // The object carries both an item and a group. Naming the group here makes it the template.
    ReusableReference groups{Ref<AReusableItem>(group)};
    const Ref<AReusableItem> spawned = groups.SpawnItem({}, parent);
    EXPECT_TRUE(spawned->IsActive());
    groups.Stop();
    EXPECT_FALSE(spawned->IsActive());
}

TEST_F(Reuse, TheCacheStackChecksWhatItPops) {
    ReusableCache::PushCache(ReusableCache::Get(*parent));
    EXPECT_EQ(ReusableCache::CurrentOrFallback()->Name(), "Root");
    // The mismatch throws, but the pushed cache is removed all the same: the stack is empty
    // afterwards.
    EXPECT_THROW(ReusableCache::ControlledPopCache(ReusableCache::Fallback()), InvalidOperation);
    EXPECT_FALSE(ReusableCache::Current());
}

TEST_F(Reuse, ExtrasAreFoundByKeyAndType) {
    ReusableCache& cache = ReusableCache::Fallback();
    cache.SetExtra("key", original);
    Ref<BasicReusableItem> item;
    Ref<ReusableGroup> group;
    EXPECT_TRUE(cache.TryGetExtra("key", item) && item == original);
    // A known key with the wrong type still returns true but yields null, so callers must check
    // the reference as well as the result.
    EXPECT_TRUE(cache.TryGetExtra("key", group) && !group);
    // An unknown key returns false and also clears the reference, which held the original until
    // now.
    EXPECT_FALSE(cache.TryGetExtra("other", item) || item);
}

TEST_F(Reuse, PrefabCacheHandsOutTheLatestCopyThatStillExists) {
    // With both options on, pushed copies are hidden and each copy's template is remembered, so
    // Push needs just the copy.
    PrefabCache<Component> cache(true, true);
    const Ref<Component> first = cache.Pop(original, parent), second = cache.Pop(original, parent),
                         third = cache.Pop(original, parent);
    cache.CacheAllInstances();
    EXPECT_FALSE(second->GetSceneObject().IsActiveSelf());
    // The copy is already in the cache, and handing it back twice would let two callers receive
    // it.
    EXPECT_THROW(cache.Push(first), InvalidOperation);
    // The third copy was the last one cached. With it destroyed, Pop has to pass over it and
    // return the second.
    DestroyImmediately(third->GetSceneObject());

    EXPECT_EQ(cache.Pop(original, root), second);
    EXPECT_EQ(second->GetTransform().Parent(), root);
    EXPECT_TRUE(cache.TryPush(second));
    cache.EnsureCount(original, 4, parent);
    // EnsureCount raises the number but does not lower it: asking for 1 after 4 leaves 4.
    cache.EnsureCount(original, 1, parent);
    EXPECT_EQ(cache.GetList(original).Count(), 4);
}

TEST_F(Reuse, APlainPrefabCacheNeitherHidesNorRemembers) {
    PrefabCache<BasicReusableItem> cache(false, false);
    const Ref<BasicReusableItem> copy = cache.Pop(original, parent);
    // Nothing recorded which template the copy came from, so Push must be given the template too,
    // as on the next line.
    EXPECT_THROW(cache.Push(copy), InvalidOperation);
    cache.Push(original, copy);
    EXPECT_TRUE(copy->GetSceneObject().IsActiveSelf());
}

TEST_F(Reuse, PoolHandsOutNeitherItsOriginalNorADestroyedCopy) {
    Pool<BasicReusableItem> pool(original);
    const Ref<BasicReusableItem> copy = pool.New(parent);
    pool.Recycle(copy);
    EXPECT_EQ(pool.New(root), copy);
    pool.Recycle(copy);
    // Destroyed while it waits in the pool, so the next New must skip it and make a fresh copy.
    DestroyImmediately(copy->GetSceneObject());
    EXPECT_TRUE(pool.New(parent)->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(original->GetSceneObject().IsActiveSelf());
}

TEST_F(Reuse, BasicPoolResetsNothing) {
    BasicPool<std::shared_ptr<int>> pool;
    pool.Release(std::make_shared<int>(7));
    // The value comes back as it was released, still 7. The pool is then empty, so the next Get
    // makes a new int holding 0 rather than returning a null pointer.
    EXPECT_EQ(*pool.Get(), 7);
    EXPECT_EQ(*pool.Get(), 0);
}

}  // namespace
}  // namespace Korvel
