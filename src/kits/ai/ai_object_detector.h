#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/core/ordered_map.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "kits/ai/state_ai.h"

namespace Korvel::AI {

enum class Validity { Valid = 0, TemporariInvalid = 1, Invalid = 2 };

/// Keeps what enters its trigger volume, chooses a target among it by priority and then distance, and tells the
/// AI's animator how many valid objects it holds.
///
/// It never queries physics: contacts fill it, and it looks over its set at most every `updateCooldown` seconds, or
/// when a consumer finds its target no longer valid, at most once a physics step. It sleeps while empty.
template <class T>
class AIObjectDetector : public Behaviour,
                         public IAITarget,
                         public IAIComponent,
                         public Animation::IAnimatorOwner,
                         public ITriggerHandler {
public:
    struct Pair {
        Ref<Collider> collider;
        T value{};
        int priority = 0;
    };

    /// Walks the tracked objects that are valid now.
    class Enumerator {
    public:
        explicit Enumerator(AIObjectDetector& detector) : _detector(&detector) {}

        bool MoveNext() {
            auto& objects = _detector->_objects;
            while (++_index < static_cast<int>(objects.size())) {
                if (_detector->IsValid(Entry().second.value) == Validity::Valid) return true;
            }
            return false;
        }
        const T& Current() const { return Entry().second.value; }
        const Ref<Transform>& CurrentKey() const { return Entry().first; }

    private:
        auto& Entry() const { return *(_detector->_objects.begin() + _index); }

        AIObjectDetector* _detector;
        int _index = -1;
    };

    static void Describe(Fields<AIObjectDetector>& fields) {
        fields.Add("ai", &AIObjectDetector::ai)
            .Add("targetTag", &AIObjectDetector::targetTag)
            .Add("layerMask", &AIObjectDetector::layerMask)
            .Add("countParameter", &AIObjectDetector::countParameter)
            .Add("minPriorityForNearest", &AIObjectDetector::minPriorityForNearest)
            .Add("updateCooldown", &AIObjectDetector::updateCooldown);
    }

    const T& ChoosenObject() const { return _choosenObject.second.value; }
    const T& NearestObject() const { return _nearestObject; }
    Enumerator GetEnumerator() { return Enumerator(*this); }
    int TrackedCount() const { return static_cast<int>(_objects.size()); }

    /// The chosen transform, none when nothing is chosen; refreshed first when its object stopped being valid.
    virtual Ref<Transform> ChooseTarget(T& chosen) {
        if (_choosenObject.first && IsValid(_choosenObject.second.value) != Validity::Valid) UpdateStep();
        chosen = _choosenObject.second.value;
        return _choosenObject.first;
    }

    Vector3 WorldTarget() const override {
        T ignored{};
        const Ref<Transform> chosen = const_cast<AIObjectDetector*>(this)->ChooseTarget(ignored);
        return chosen ? chosen->Position() : ai->GetTransform().Position();
    }

    Ref<Animator> GetAnimator() const override { return ai ? ai->animator : nullptr; }

    /// Starts over, but for the tracked set and the nearest object.
    void OnAIEnable(bool /*enabled*/) override {
        _choosenObject = {};
        _lastUpdateTime = 0;
    }

    Ref<StateAI> ai;
    std::string targetTag;  ///< Empty takes any tag.
    int layerMask = AllLayers;
    StateId countParameter;  ///< An integer parameter.
    int minPriorityForNearest = std::numeric_limits<int>::min();
    float updateCooldown = 0.2f;  ///< Seconds.

protected:
    /// Whether a collider gives an object, and of what priority.
    virtual bool TryGetObject(Collider& collider, T& object, int& priority) = 0;
    virtual Validity IsValid(const T& object) const = 0;

    void OnCreate() override { _objects.Clear(); }
    void OnDisable() override { _objects.Clear(); }

    void OnPhysicsStep() override {
        if (_objects.empty()) {
            this->SetEnabled(false);
            SetCount(0);
        } else if (Time::FixedNow() >= _lastUpdateTime + updateCooldown) {
            UpdateStep();
        }
    }

    void OnTriggerBegan(Collider& other) override {
        if (other.IsTrigger() || (layerMask & (1 << other.GetSceneObject().Layer())) == 0) return;
        const Ref<Transform> key = other.GetTransform();
        if (_objects.Contains(key) || (!targetTag.empty() && !other.GetSceneObject().HasTag(targetTag))) return;
        Pair pair{other, T{}, 0};
        if (!TryGetObject(other, pair.value, pair.priority)) return;
        if (_objects.empty()) this->SetEnabled(true);
        _objects.Add(key, std::move(pair));
    }

    void OnTriggerEnded(Collider& other) override { _objects.Remove(other.GetTransform()); }

    /// Once per fixed time at most.
    void UpdateStep() {
        if (_lastUpdateTime == Time::FixedNow()) return;
        _lastUpdateTime = Time::FixedNow();
        SetCount(CleanUpAndChoose());
    }

private:
    void SetCount(int count) {
        if (ai && ai->animator && countParameter) ai->animator->SetInteger(countParameter, count);
    }

    /// Drops what is gone or invalid, and picks the highest priority, nearest first; ties keep the one met first.
    int CleanUpAndChoose() {
        _choosenObject = {};
        _nearestObject = T{};
        int count = 0;
        int bestPriority = std::numeric_limits<int>::min();
        float bestDistance = Math::Infinity;
        float nearestDistance = Math::Infinity;
        const Vector3 reference = ai ? ai->GetTransform().Position() : this->GetTransform().Position();
        for (auto& [key, pair] : _objects) {
            if (!key || !pair.collider || !pair.collider->GetSceneObject().IsActiveInHierarchy()) {
                s_tempRemoveColliders.push_back(key);
                continue;
            }
            const Validity validity = IsValid(pair.value);
            if (validity == Validity::Invalid) s_tempRemoveColliders.push_back(key);
            if (validity != Validity::Valid) continue;
            ++count;
            const float distance = (reference - key->Position()).SqrMagnitude();
            if (pair.priority > bestPriority || (pair.priority == bestPriority && distance < bestDistance)) {
                _choosenObject = {key, pair};
                bestPriority = pair.priority;
                bestDistance = distance;
            }
            if (distance < nearestDistance && pair.priority >= minPriorityForNearest) {
                _nearestObject = pair.value;
                nearestDistance = distance;
            }
        }
        for (const Ref<Transform>& gone : s_tempRemoveColliders) _objects.Remove(gone);
        s_tempRemoveColliders.clear();
        return count;
    }

    /// Shared by every detector of this `T`.
    static inline std::vector<Ref<Transform>> s_tempRemoveColliders;

    float _lastUpdateTime = 0;  ///< Fixed time.
    OrderedMap<Ref<Transform>, Pair> _objects;
    std::pair<Ref<Transform>, Pair> _choosenObject;
    T _nearestObject{};
};

/// Tracks rigid bodies; each is as good as any other.
class AIRigidbodyDetector final : public AIObjectDetector<Ref<RigidBody>> {
protected:
    bool TryGetObject(Collider& collider, Ref<RigidBody>& body, int& priority) override;
    Validity IsValid(const Ref<RigidBody>&) const override { return Validity::Valid; }
};

}  // namespace Korvel::AI
