#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Idle copies of templates, by their component `T`. The caller decides when a copy comes back. An idle copy stays
/// under its last parent, and is passed over if it was destroyed there.
template <class T>
class PrefabCache {
public:
    /// The idle copies of one template, in open storage. Removing leaves the slot's old reference behind.
    class ExposedList {
    public:
        static ExposedList NewWithCapacity(int capacity) {
            ExposedList list;
            list.array.resize(static_cast<std::size_t>(capacity));
            return list;
        }

        void Add(Ref<T> instance) {
            if (count == Capacity()) EnsureCapacity(count + 1);
            array[static_cast<std::size_t>(count++)] = std::move(instance);
        }
        /// Moves to new storage of at least twice the size.
        void EnsureCapacity(int needed) { SetCapacity(std::max(needed, array.empty() ? 4 : 2 * Capacity())); }

        int Capacity() const { return static_cast<int>(array.size()); }
        void SetCapacity(int capacity) {
            std::vector<Ref<T>> replacement(static_cast<std::size_t>(capacity));
            count = std::min(count, capacity);
            std::copy_n(array.begin(), count, replacement.begin());
            array = std::move(replacement);
        }

        Ref<T> RemoveLast() {
            if (count == 0) throw std::out_of_range("The list is empty.");
            return array[static_cast<std::size_t>(--count)];
        }
        /// Fills the gap with the last one.
        Ref<T> RemoveFast(int index) {
            if (index < 0 || index >= count) throw std::out_of_range("Specified index must be smaller than Count.");
            Ref<T> removed = array[static_cast<std::size_t>(index)];
            array[static_cast<std::size_t>(index)] = array[static_cast<std::size_t>(--count)];
            return removed;
        }

        std::vector<Ref<T>> array;
        int count = 0;
        float lastSweepTime = 0;  ///< Not used by the cache.
    };

    /// `activateDeactivate` hides the idle copies. `keepInstanceReferences` remembers the template of each copy that is
    /// handed out, which the operations that take no template need.
    PrefabCache(bool activateDeactivate, bool keepInstanceReferences)
        : _deactivate(activateDeactivate), _keepInstanceReferences(keepInstanceReferences) {}

    /// The copy that came back last, or else a new one.
    Ref<T> Pop(const Ref<T>& reference, const Ref<Transform>& parent) {
        for (ExposedList& idle = GetList(reference); idle.count > 0;) {
            const Ref<T> instance = idle.RemoveLast();
            if (!instance) continue;
            Prepare(instance, reference)->GetTransform().SetParent(parent, Keep::LocalPose);
            return instance;
        }
        return Prepare(Instantiate(reference, parent), reference);
    }

    void Push(Ref<T> reference, Ref<T> instance) {
        PrepareForCache(instance);
        _activeReferences.Remove(instance);
        GetList(reference).Add(instance);
    }

    void Push(const Ref<T>& instance) {
        if (!TryPush(instance)) throw InvalidOperation("Reference of specified instance cannot be found.");
    }

    /// False for an instance that isn't out of this cache.
    bool TryPush(const Ref<T>& instance) {
        if (!ContainsInstance(instance)) return false;
        Push(_activeReferences.At(instance), instance);
        return true;
    }

    /// Whether the instance is handed out.
    bool ContainsInstance(const Ref<T>& instance) const {
        RequireInstanceReferences();
        return _activeReferences.Contains(instance);
    }

    /// Takes back everything that is handed out.
    void CacheAllInstances() {
        RequireInstanceReferences();
        for (const auto& [instance, reference] : std::exchange(_activeReferences, {})) Push(reference, instance);
    }

    /// Makes copies until at least `count` are idle.
    void EnsureCount(const Ref<T>& reference, int count, const Ref<Transform>& parent) {
        ExposedList& idle = GetList(reference);
        DropDestroyed(idle);
        if (idle.count >= count) return;
        idle.EnsureCapacity(count);
        while (idle.count < count) Push(reference, Instantiate(reference, parent));
    }

    /// Made with room for 4 when the template is new.
    ExposedList& GetList(const Ref<T>& reference) {
        return _cache.try_emplace(reference, ExposedList::NewWithCapacity(4)).first->second;
    }

    static Ref<T> Instantiate(const Ref<T>& reference, const Ref<Transform>& parent) {
        return Korvel::Instantiate(reference, {.parent = parent});
    }

    Ref<T> Prepare(const Ref<T>& instance, const Ref<T>& reference) {
        if (_deactivate) instance->GetSceneObject().SetActive(true);
        if (_keepInstanceReferences) _activeReferences[instance] = reference;
        return instance;
    }

    void PrepareForCache(const Ref<T>& instance) const {
        if (_deactivate && instance) instance->GetSceneObject().SetActive(false);
    }

private:
    static void DropDestroyed(ExposedList& idle) {
        const auto idleEnd = idle.array.begin() + idle.count;
        const auto kept = std::remove_if(idle.array.begin(), idleEnd, [](const Ref<T>& instance) { return !instance; });
        idle.count = static_cast<int>(kept - idle.array.begin());
    }

    void RequireInstanceReferences() const {
        if (!_keepInstanceReferences)
            throw InvalidOperation("This function works only if keepInstanceReferences property true.");
    }

    std::unordered_map<Ref<T>, ExposedList> _cache;
    bool _deactivate;
    bool _keepInstanceReferences;
    OrderedMap<Ref<T>, Ref<T>> _activeReferences;  ///< From instance to template.
};

}  // namespace Korvel
