#pragma once

#include <algorithm>
#include <span>
#include <unordered_map>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel {

/// Idle copies of templates, by their component `T`. The caller decides when a copy comes back. An idle copy stays
/// under its last parent, and is passed over if it was destroyed there.
template <class T>
class PrefabCache {
public:
    /// The idle copies of one template. Taking one leaves the slot's old reference behind.
    using Instances = ExposedList<Ref<T>>;

    /// `activateDeactivate` hides the idle copies. `keepInstanceReferences` remembers the template of each copy that is
    /// handed out, which the operations that take no template need.
    PrefabCache(bool activateDeactivate, bool keepInstanceReferences)
        : _deactivate(activateDeactivate), _keepInstanceReferences(keepInstanceReferences) {}

    /// The copy that came back last, or else a new one.
    Ref<T> Pop(const Ref<T>& reference, const Ref<Transform>& parent) {
        for (Instances& idle = GetList(reference); idle.Count() > 0;) {
            Ref<T> instance = idle.RemoveLastFast();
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
        Instances& idle = GetList(reference);
        DropDestroyed(idle);
        while (idle.Count() < count) Push(reference, Instantiate(reference, parent));
    }

    /// Made with room for 4 when the template is new.
    Instances& GetList(const Ref<T>& reference) { return _cache[reference]; }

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
    static void DropDestroyed(Instances& idle) {
        const std::span<Ref<T>> slots = idle.Span();
        const auto kept = std::remove_if(slots.begin(), slots.end(), [](const Ref<T>& instance) { return !instance; });
        idle.SetCountFast(static_cast<int>(kept - slots.begin()));
    }

    void RequireInstanceReferences() const {
        if (!_keepInstanceReferences)
            throw InvalidOperation("This function works only if keepInstanceReferences property true.");
    }

    std::unordered_map<Ref<T>, Instances> _cache;
    bool _deactivate;
    bool _keepInstanceReferences;
    OrderedMap<Ref<T>, Ref<T>> _activeReferences;  ///< From instance to template.
};

}  // namespace Korvel
