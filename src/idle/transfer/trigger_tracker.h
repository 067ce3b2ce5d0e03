#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/scene_object.h"

namespace Korvel::IdleGame {

/// Keeps a value for each object whose tagged trigger collider is inside the volume of this object, as long as it
/// stays inside with that collider on.
template <class T>
class TriggerTracker : public Component, public ITriggerHandler {
public:
    /// Decides whether an entering collider is tracked, and with which value.
    using TriggerEnterHandler = Callback<bool(Collider&, T&)>;

    struct TriggerPair {
        T value{};
        Ref<Collider> trigger;
    };
    struct Pair {
        Ref<SceneObject> object;
        TriggerPair pair;
    };

    static void Describe(Fields<TriggerTracker>&) {}

    template <std::derived_from<TriggerTracker> Tracker>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): `tag` is moved into the tracker, which the check misses.
    static Tracker& Add(SceneObject& object, std::string tag, TriggerEnterHandler handler) {
        Tracker& tracker = object.AddComponent<Tracker>();
        tracker.triggerTag = std::move(tag);
        tracker.triggerHandler = std::move(handler);
        return tracker;
    }

    const std::vector<Pair>& Tracked() const { return _colliders; }
    bool IsTracked(const SceneObject& object) const { return Find(object) != _colliders.end(); }

    /// Stops tracking every entry with this value, without telling anybody. Works also for an object that was
    /// destroyed inside, so a value handed out again later can't be taken away by the dead entry.
    void ForgetValue(const T& value) {
        std::erase_if(_colliders, [&](const Pair& each) { return each.pair.value == value; });
    }

    void OnTriggerBegan(Collider& other) override {
        if (!other.IsTrigger() || !other.GetSceneObject().HasTag(triggerTag)) return;
        if (IsTracked(other.GetSceneObject())) return;
        T value{};
        if (triggerHandler && triggerHandler(other, value)) {
            _colliders.push_back({other.GetSceneObject(), {value, other}});
        }
    }

    void OnTriggerEnded(Collider& other) override {
        if (auto found = Find(other.GetSceneObject()); found != _colliders.end()) {
            const T value = found->pair.value;
            _colliders.erase(found);
            onTriggerExit(value);
        }
        RemoveVanished();
    }

    std::string triggerTag;
    TriggerEnterHandler triggerHandler;
    Callback<void(T)> onTriggerExit;

private:
    static inline std::vector<Pair> s_tempRemoveColliders;

    auto Find(const SceneObject& object) const {
        return std::find_if(_colliders.begin(), _colliders.end(),
                            [&](const Pair& each) { return each.object.Get() == &object; });
    }

    /// Objects that were destroyed, or whose collider was switched off, while inside.
    void RemoveVanished() {
        s_tempRemoveColliders.clear();
        for (const Pair& each : _colliders) {
            const bool gone = !each.object || !each.pair.trigger || !each.pair.trigger->IsActiveAndEnabled();
            if (gone) s_tempRemoveColliders.push_back(each);
        }
        const std::vector<Pair> removed = std::exchange(s_tempRemoveColliders, {});
        for (const Pair& each : removed) {
            std::erase_if(_colliders, [&](const Pair& kept) { return kept.pair.trigger == each.pair.trigger; });
            onTriggerExit(each.pair.value);
        }
    }

    std::vector<Pair> _colliders;
};

}  // namespace Korvel::IdleGame
