#pragma once

#include <stdexcept>
#include <vector>

#include "animation/animation_owners.h"
#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"

namespace Korvel::AI {

/// Told when the AI that lists it is switched on or off.
class IAIComponent {
public:
    virtual ~IAIComponent() = default;
    virtual void OnAIEnable(bool enabled) = 0;
};

/// A point that an AI goes for.
class IAITarget {
public:
    virtual ~IAITarget() = default;
    virtual Vector3 WorldTarget() const = 0;
};

/// Numbered actions that an AI state can start and then check on.
class IAIActionSource {
public:
    virtual ~IAIActionSource() = default;
    virtual int ActionCount() const = 0;
    /// For authoring tools.
    virtual std::string GetActionName(int index) const = 0;
    virtual bool StartAction(int index) = 0;
    virtual bool CheckAction(int index) = 0;
};

/// An AI whose brain is an animator state machine: its states act on the character through the components listed
/// here, and feed parameters back that drive the transitions.
class StateAI final : public Behaviour, public Animation::IAnimatorOwner {
public:
    static void Describe(Fields<StateAI>& fields);

    bool Enabled() const { return _enabled; }
    /// On, it plays the entry state; off, the idle dummy state at once. The animator follows, and the listed AI
    /// components hear of it in list order.
    void SetEnabled(bool enabled);

    /// The entry at `index` as a `T`; none for an empty entry. An index beyond the list, or an entry of another
    /// type, is an error.
    template <class T>
    Ref<T> GetVariable(int index) const {
        if (index < 0 || index >= static_cast<int>(componentVariables.size()))
            throw std::out_of_range(fmt::format("The AI has no variable {}", index));
        const Ref<Component>& entry = componentVariables[static_cast<std::size_t>(index)];
        return entry ? entry.Cast<T>() : nullptr;
    }
    /// Ignored beyond the list.
    template <class T>
    void SetVariable(const Ref<T>& variable, int index) {
        if (index >= 0 && index < static_cast<int>(componentVariables.size()))
            componentVariables[static_cast<std::size_t>(index)] = variable.template As<Component>();
    }

    Ref<Animator> GetAnimator() const override { return animator; }

    std::vector<Ref<Component>> componentVariables;
    std::vector<float> floatVariables;
    Ref<Animator> animator;
    int layer = 0;
    StateId dummyState;  ///< Played while the AI is off.
    StateId entryState;  ///< Played when it is switched on.

protected:
    void OnCreate() override;

private:
    bool _enabled = false;
};

/// Marks an AI's brain object.
class Brain final : public Component {};

/// A component of an AI's list, addressed by its index there.
template <class T>
struct AIComponentReference {
    static void Describe(Fields<AIComponentReference>& fields) { fields.Add("index", &AIComponentReference::index); }

    Ref<T> Init(const StateAI& ai) { return component = ai.template GetVariable<T>(index); }

    int index = 0;
    Ref<T> component;
};

/// A point given directly in the world, or in a transform's space.
class TargetAIComponent final : public Component, public IAITarget {
public:
    static void Describe(Fields<TargetAIComponent>& fields);

    Vector3 WorldTarget() const override;

    void SetTarget(Ref<Transform> target, Vector3 relativePos);
    void SetTarget(Ref<Transform> target) { SetTarget(std::move(target), {}); }
    void SetTarget(Vector3 worldPos);

protected:
    /// Unless authored otherwise, it aims at its own object.
    void OnCreate() override;

private:
    Ref<Transform> _target;
    Vector3 _targetPos;  ///< In `_target`'s space when there is one.
};

}  // namespace Korvel::AI
