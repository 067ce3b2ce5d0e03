/*
 * Spawns copies of templates and reuses them, with one active and one waiting list per template. A
 * spawn takes a waiting copy, or sweeps finished ones out of the active list, or instantiates;
 * `Prepare` then places, shows and plays it. Item callbacks can spawn again in the middle of this,
 * so the order of steps in `Prepare`, `SweepTo` and `Park` matters. The fallback cache and the
 * stack of caches are kept per world.
 */
#include "foundation/reuse/reusable_cache.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/utilities/engine_extensions.h"

namespace Korvel {
namespace {

constexpr int SpareCopies = 2;

struct WorldCaches {
    Ref<ReusableCache> fallback;
    std::vector<Ref<ReusableCache>> stack;
};

/// The list stays where it is when an item's callback adds another template.
ReusableCache::Items& ListOf(ReusableCache::Cache& cache, const Ref<AReusableItem>& reference) {
    // `try_emplace` builds a list only for a new template, and `unordered_map` keeps references to
    // its elements valid through a rehash.
    return cache.try_emplace(reference, SpareCopies).first->second;
}

std::string NameOf(const Ref<Component>& component) {
    return component ? component->Name() : "null";
}

class MeanAge {
public:
    MeanAge& Add(const ReusableCache::Items& items) {
        for (const Ref<AReusableItem>& item : items) {
            if (!item) continue;
            // For a waiting copy too, age runs from its last play. A spare that was never played
            // has birth time 0, so its age is the whole physics clock.
            _sum += item->Age();
            ++_count;
        }
        return *this;
    }

    float Seconds() const { return _count > 0 ? _sum / static_cast<float>(_count) : Math::NaN; }

private:
    float _sum = 0.0f;
    int _count = 0;
};

}  // namespace

ReusableCache& ReusableCache::Get(Transform& transform) {
    return EngineExtensions::GetOrAddComponent<ReusableCache>(transform.Root().GetSceneObject());
}

ReusableCache& ReusableCache::Fallback() {
    Ref<ReusableCache>& fallback = World::Get<WorldCaches>().fallback;
    if (!fallback) fallback = SceneObject::Create("fallback effect player").AddComponent<ReusableCache>();
    return *fallback;
}

Ref<ReusableCache> ReusableCache::Current() {
    const auto& stack = World::Get<WorldCaches>().stack;
    // The top may itself be a cache that is gone; `CurrentOrFallback` then uses the fallback, just
    // as for an empty stack.
    return stack.empty() ? nullptr : stack.back();
}

Ref<ReusableCache> ReusableCache::CurrentOrFallback() {
    const Ref<ReusableCache> current = Current();
    return current ? *current : Fallback();
}

void ReusableCache::PushCache(const Ref<ReusableCache>& cache) {
    World::Get<WorldCaches>().stack.push_back(cache);
}

void ReusableCache::ControlledPopCache(const Ref<ReusableCache>& cache) {
    auto& stack = World::Get<WorldCaches>().stack;
    if (stack.empty()) throw InvalidOperation("The stack of caches is empty.");
    // Copied, since `pop_back` destroys the element. With A below B, popping A by mistake removes
    // B, leaves A on the stack and throws.
    const Ref<ReusableCache> popped = stack.back();
    stack.pop_back();
    if (popped != cache) {
        throw InvalidOperation(
            fmt::format("Control fails while pop player from stack. ({} != {})", NameOf(cache), NameOf(popped)));
    }
}

// The spares wait hidden, as parked items do: a shown one would stand at the cache's place with its template's looks,
// and one that plays when shown would play there.
void ReusableCache::Register(const Ref<AReusableItem>& reference) {
    // Tops up rather than adds: with one copy waiting it makes one more, with two or more none.
    Items& waiting = ListOf(_disabledList, reference);
    while (waiting.Count() < SpareCopies) {
        waiting.Add(Instantiate(reference, {.parent = GetTransform(), .active = false}));
    }
}

Ref<AReusableItem> ReusableCache::SpawnItem(const Ref<AReusableItem>& reference, Vector3 position,
                                            const Ref<Transform>& parent) {
    const Ref<AReusableItem> recycled = TryPop(reference);
    return Prepare(reference, recycled ? recycled : Instantiate(reference), position, parent);
}

Ref<AReusableItem> ReusableCache::SpawnItemAtWorld(const Ref<AReusableItem>& reference, Vector3 worldPosition,
                                                   const Ref<Transform>& parent) {
    // `SpawnItem` takes a local position, so the conversion must use the same space that `Prepare`
    // will parent to.
    const Transform& space = parent ? *parent : GetTransform();
    return SpawnItem(reference, space.InverseTransformPoint(worldPosition), parent);
}

Ref<AReusableItem> ReusableCache::Prepare(const Ref<AReusableItem>& reference, Ref<AReusableItem> item,
                                          Vector3 position, const Ref<Transform>& parent) {
    // Parent and position come before `SetActive`, so that a recycled copy, still hidden, doesn't
    // appear at its old place. `Play` comes last, on a shown object. The item is filed under
    // `reference`, so one supplied by the caller must be a copy of that template, or later spawns
    // would be handed the wrong kind.
    item->GetTransform().SetParent(parent ? *parent : GetTransform(), Keep::LocalPose);
    item->GetTransform().SetLocalPosition(position);
    ListOf(_activeList, reference).Add(item);
    item->GetSceneObject().SetActive(true);
    item->Play(this);
    return item;
}

void ReusableCache::Sweep(const Ref<AReusableItem>& reference) {
    const auto waiting = _disabledList.find(reference);
    if (waiting == _disabledList.end()) return;
    // The delay between sweeps holds here as well, so "False" means either that nothing had
    // finished or that the last sweep was too recent.
    Log::Info("{}", SweepTo(ListOf(_activeList, reference), waiting->second) ? "True" : "False");
}

Ref<AReusableItem> ReusableCache::TryPop(const Ref<AReusableItem>& reference) {
    Items& waiting = ListOf(_disabledList, reference);
    // A copy destroyed while waiting comes out absent and is dropped, and the loop goes on to the
    // next. Once the list is empty a sweep may refill it; when that yields nothing, the caller has
    // to instantiate.
    while (waiting.Count() > 0 || SweepTo(ListOf(_activeList, reference), waiting)) {
        if (Ref<AReusableItem> item = waiting.RemoveLast()) return item;
    }
    return {};
}

bool ReusableCache::SweepTo(Items& active, Items& waiting) {
    // The time is kept per template. After a sweep at 10.0 s, a call at 10.1 s returns false and
    // one at 10.2 s scans again.
    if (Time::UnscaledNow() - active.lastSweepTime < c_minSweepDelay) return false;
    // Set before the scan, so that a spawn of the same template from a callback inside `Park`
    // doesn't start a second scan of this list.
    active.lastSweepTime = Time::UnscaledNow();

    const int waitingBefore = waiting.Count();
    for (int index = 0; index < active.Count();) {
        // A copy of the reference, because `RemoveFast` takes the entry out of the list before
        // `Park` uses the item.
        const Ref<AReusableItem> item = active[index];
        if (item && item->IsActive() && item->GetSceneObject().IsActiveInHierarchy()) {
            ++index;
            continue;
        }
        // The index stays put, as another entry may now stand there. Items that are gone leave the
        // list without being parked, which is why the result compares the waiting counts instead.
        active.RemoveFast(index);
        if (item) Park(*item, waiting);
    }
    return waiting.Count() > waitingBefore;
}

void ReusableCache::Park(AReusableItem& item, Items& waiting) {
    item.GetSceneObject().SetActive(false);
    item.StopImmediately();
    item.GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    waiting.Add(item);  // Last, so that a spawn from the item's own callbacks can't be handed it half parked.
}

int ReusableCache::CacheInfo::InstanceCount() const {
    int count = 0;
    for (const auto& [reference, items] : *_cache) count += items.Count();
    return count;
}

float ReusableCache::CacheInfo::AvarageAge() const {
    MeanAge mean;
    // Weighs by copy, not by template: ages 1 and 1 under one template and 4 under another give 2,
    // not 2.5.
    for (const auto& [reference, items] : *_cache) mean.Add(items);
    return mean.Seconds();
}

// `fmax` turns the NaN of a template without copies into minus infinity. NaN compares false with
// everything, which would leave the sort without a valid order. Equal ages are ordered by name.
std::vector<ReusableCache::CacheInfo::Pair> ReusableCache::CacheInfo::OrderByAvarageAge() const {
    std::vector<Pair> pairs;
    for (const auto& [reference, items] : *_cache) pairs.push_back({NameOf(reference), MeanAge().Add(items).Seconds()});
    // A template without copies has no age, and comes first.
    std::ranges::sort(pairs, {},
                      [](const Pair& pair) { return std::pair(std::fmax(pair.age, -Math::Infinity), pair.name); });
    return pairs;
}

}  // namespace Korvel
