#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/value.h"
#include "foundation/containers/exposed_list.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel {

/// Recycles the reusable items spawned under one root object. Nothing is handed back: when a spawn finds no copy
/// waiting, the cache sweeps up those that have finished.
class ReusableCache final : public Component {
public:
    using Items = ExposedList<Ref<AReusableItem>>;
    /// The copies of each template.
    using Cache = std::unordered_map<Ref<AReusableItem>, Items>;

    /// A look into one of the cache's lists, for inspection. It must not outlive the cache.
    class CacheInfo {
    public:
        struct Pair {
            std::string name;
            float age = 0.0f;
        };

        explicit CacheInfo(const Cache& cache) : _cache(&cache) {}

        int TypeCount() const { return static_cast<int>(_cache->size()); }
        int InstanceCount() const;
        /// Not a number when there are no items.
        float AvarageAge() const;
        /// Each template with the mean age of its copies, the youngest first.
        std::vector<Pair> OrderByAvarageAge() const;

    private:
        const Cache* _cache;
    };

    /// Real seconds between two sweeps of a template. A burst of spawns makes new copies rather than scan each time.
    static constexpr float c_minSweepDelay = 0.15f;

    /// The cache on the root above `transform`, added if need be.
    static ReusableCache& Get(Transform& transform);
    /// The cache for spawns without a parent. It lives in the current scene, and is made again when it is gone.
    static ReusableCache& Fallback();

    /// The top of the world's stack of caches; absent when that is empty.
    static Ref<ReusableCache> Current();
    static Ref<ReusableCache> CurrentOrFallback();
    static void PushCache(const Ref<ReusableCache>& cache);
    /// Pops the top, and then throws if it wasn't `cache`.
    static void ControlledPopCache(const Ref<ReusableCache>& cache);

    /// Keeps two copies waiting. They are left as the template is, so author a pooled template inactive.
    void Register(const Ref<AReusableItem>& reference);

    /// Plays a copy at `position` in the space of `parent`, or of the cache's own object when that is absent. Its
    /// rotation and scale stay as the template or its last use left them.
    Ref<AReusableItem> SpawnItem(const Ref<AReusableItem>& reference, Vector3 position, const Ref<Transform>& parent);
    /// The same at a position in the world.
    Ref<AReusableItem> SpawnItemAtWorld(const Ref<AReusableItem>& reference, Vector3 worldPosition,
                                        const Ref<Transform>& parent);
    /// The same for a copy that the caller supplies.
    Ref<AReusableItem> Prepare(const Ref<AReusableItem>& reference, Ref<AReusableItem> item, Vector3 position,
                               const Ref<Transform>& parent);

    /// Sweeps up a template's finished copies now, and logs whether there were any.
    void Sweep(const Ref<AReusableItem>& reference);

    /// State that other systems keep for each cache. Give an object by `shared_ptr` for the cache to own it.
    void SetExtra(const Value& key, Value value) { _extras[key] = std::move(value); }
    /// Whether the key is there; `value` is absent unless what it holds is a `T`.
    template <class T>
    bool TryGetExtra(const Value& key, Ref<T>& value) const {
        const auto extra = _extras.find(key);
        value = extra != _extras.end() ? extra->second.AsRef<T>() : nullptr;
        return extra != _extras.end();
    }

    CacheInfo ActiveCacheInfo() const { return CacheInfo(_activeList); }
    CacheInfo DeactiveCacheInfo() const { return CacheInfo(_disabledList); }

private:
    Ref<AReusableItem> TryPop(const Ref<AReusableItem>& reference);
    bool SweepTo(Items& active, Items& waiting);
    void Park(AReusableItem& item, Items& waiting);

    Cache _activeList;    ///< Handed out.
    Cache _disabledList;  ///< Waiting.
    std::unordered_map<Value, Value> _extras;
};

}  // namespace Korvel
