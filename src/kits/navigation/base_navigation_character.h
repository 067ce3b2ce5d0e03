#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "animation/animation_owners.h"
#include "engine/animator/state_id.h"
#include "engine/core/callback.h"
#include "engine/scene/behaviour.h"
#include "foundation/containers/exposed_queue.h"
#include "kits/navigation/move_modules.h"

namespace Korvel::Navigation {

/// A 3D character that walks through an exchangeable move module, plays idle and walk by itself, and runs a queue of
/// scripted actions one after the other.
class BaseNavigationCharacter : public Behaviour, public Animation::IAnimatorOwner {
public:
    enum class FinishReason { Finished = 0, Interrupted = 1, Cancelled = 2 };

    /// A state to play, and whether it replaces the authored one.
    struct OverridableAnimation {
        static void Describe(Fields<OverridableAnimation>& fields);

        StateId CurrentAnimation() const { return AnimationOverride ? AnimationOverride : animation; }
        void ClearOverride() { AnimationOverride = {}; }

        StateId animation;
        StateId AnimationOverride;
    };

    class AnimationModule;

    /// One state of the character's animator, to play on layer 0.
    struct State {
        void Play() const;

        AnimationModule* _module = nullptr;
        StateId _animation;
    };

    /// Plays the character's idle and walk states from its velocity, unless a custom animation pauses that.
    class AnimationModule {
    public:
        static void Describe(Fields<AnimationModule>& fields);

        bool AutoAnimationEnabled() const;
        void SetAutoAnimationEnabled(bool enabled);

        void Update(Vector3 currentVelocity);
        /// Fades over 0.07 s of fixed time, unless layer 0 already plays the state.
        void PlayDirect(StateId state, int layer);
        /// Fades over `crossFadeTime` seconds unless the layer plays it already, and pauses the automatic animation
        /// for the state's length. Returns the length of the state the layer plays.
        float Play(StateId state, int layer, float crossFadeTime);
        /// Jumps to `normalizedTime`, or fades in when that is 0; `duration` is what is left of the state.
        void Play(StateId state, int layer, float normalizedTime, float& duration);
        void UpdateDisableDuration(float duration);
        void CustomAnimationFinished() { _autoAnimationDisabledTill = 0; }
        State GetState(StateId animation) { return {this, animation}; }

        Ref<Animator> animator;
        OverridableAnimation idleAnimation;
        OverridableAnimation walkAnimation;
        StateId walkAnimationSpeed;  ///< A float parameter that gets the walking speed; none for no parameter.
        float walkSpeedRate = 1;

    private:
        /// Game time; infinity while switched off.
        float _autoAnimationDisabledTill = 0;
    };

    class IAction {
    public:
        virtual ~IAction() = default;
        virtual void Activated(BaseNavigationCharacter& character) = 0;
        /// True while it still runs.
        virtual bool Update(BaseNavigationCharacter& character) = 0;
        virtual void Finished(BaseNavigationCharacter& character, FinishReason reason) = 0;
    };

    /// Recycled actions, by class.
    struct ActionCache {
        std::shared_ptr<IAction> Take(std::type_index type);
        void Recycle(std::shared_ptr<IAction> action);

        std::unordered_map<std::type_index, std::vector<std::shared_ptr<IAction>>> _cache;
    };

    /// The queue of actions; the head runs.
    class StateManager {
    public:
        struct ActionState {
            bool started = false;
            std::shared_ptr<IAction> action;
        };

        void Add(std::shared_ptr<IAction> action);
        void Update(BaseNavigationCharacter& character);
        void Clear(BaseNavigationCharacter& character);
        bool IsEmpty() const { return _queue.Count() == 0; }

    private:
        void StartHead(BaseNavigationCharacter& character);

        ExposedQueue<ActionState> _queue;
        bool _needsStart = false;
        unsigned _clears = 0;  ///< Tells a caller of an action whether the queue was cleared meanwhile.
    };

    static void Describe(Fields<BaseNavigationCharacter>& fields);

    /// Queues a recycled or new `T`, which starts at the next update; initialise it before then.
    template <std::derived_from<IAction> T>
    T& AddAction() {
        std::shared_ptr<IAction> action = _actionCache.Take(typeid(T));
        if (!action) action = std::make_shared<T>();
        T& added = static_cast<T&>(*action);
        _stateManager.Add(std::move(action));
        return added;
    }
    /// Interrupts the running action, cancels the waiting ones and recycles them all.
    void ClearActions() { _stateManager.Clear(*this); }
    State GetAnimationState(StateId animationState) { return animationModule.GetState(animationState); }

    Ref<Animator> GetAnimator() const override { return animationModule.animator; }

    float GameTime() const;
    float DeltaTime() const;
    bool NavigationEnabled() const { return moveModule->NavigationEnabled(); }
    bool IsDoingAction() const { return !_stateManager.IsEmpty(); }

    Ref<AMoveModule> moveModule;
    AnimationModule animationModule;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    friend class StateManager;

    ActionCache _actionCache;
    StateManager _stateManager;
};

using FinishReason = BaseNavigationCharacter::FinishReason;

/// Walks to a point, given in a transform's space or the world's, for as long as the move module navigates.
class MoveAction final : public BaseNavigationCharacter::IAction {
public:
    void Init(Vector3 target, Ref<Transform> parent = {});
    Vector3 WorldTarget() const;

    void Activated(BaseNavigationCharacter& character) override;
    bool Update(BaseNavigationCharacter& character) override;
    void Finished(BaseNavigationCharacter&, FinishReason) override {}

    Vector3 target;
    Ref<Transform> parent;
};

/// Plays an animator state for its length, or for a duration of its own.
class PlayAnimation final : public BaseNavigationCharacter::IAction {
public:
    void Init(StateId state, int animationLayer);
    void InitWithCustomDuration(StateId state, int animationLayer, float customDuration);

    void Activated(BaseNavigationCharacter& character) override;
    bool Update(BaseNavigationCharacter& character) override;
    void Finished(BaseNavigationCharacter& character, FinishReason reason) override;

    StateId animationState;
    int layer = 0;

private:
    float _endTime = 0;
    float _customDuration = 0;
};

/// Turns until it faces a direction, given in a transform's space or the world's.
class SetDirection final : public BaseNavigationCharacter::IAction {
public:
    void Init(Vector3 direction, Ref<Transform> parent = {});
    Vector3 WorldDirection() const;

    void Activated(BaseNavigationCharacter&) override {}
    bool Update(BaseNavigationCharacter& character) override;
    void Finished(BaseNavigationCharacter&, FinishReason) override {}

    Ref<Transform> parent;
    Vector3 direction;
};

/// Calls back once, and lets the next action start in the same frame.
class CallAction final : public BaseNavigationCharacter::IAction {
public:
    void Init(Callback<void(BaseNavigationCharacter&)> action) { _action = std::move(action); }

    void Activated(BaseNavigationCharacter& character) override;
    bool Update(BaseNavigationCharacter&) override { return false; }
    void Finished(BaseNavigationCharacter&, FinishReason) override { _action = nullptr; }

private:
    Callback<void(BaseNavigationCharacter&)> _action;
};

/// Advances a step routine once a frame until it says it is done.
class CoroutineAction final : public BaseNavigationCharacter::IAction {
public:
    /// Each call is one step; false when there are no more.
    using StepRoutine = Callback<bool()>;

    void Init(StepRoutine routine) { _routine = std::move(routine); }

    void Activated(BaseNavigationCharacter&) override {}
    bool Update(BaseNavigationCharacter&) override { return _routine(); }
    void Finished(BaseNavigationCharacter&, FinishReason) override {}

private:
    StepRoutine _routine;
};

/// Holds the queue until its handle lets go.
class WaitAction final : public BaseNavigationCharacter::IAction, public std::enable_shared_from_this<WaitAction> {
public:
    /// Stands for one use of the action; stale once the action has finished.
    class Handle {
    public:
        bool IsRunning() const;
        /// Lets the queue finish the action at its next update. False when not running.
        bool Stop() const;

    private:
        friend class WaitAction;

        std::weak_ptr<WaitAction> _waitAction;
        int _version = 0;
    };

    Handle InitWithHandle();

    void Activated(BaseNavigationCharacter&) override { _isRunning = true; }
    bool Update(BaseNavigationCharacter&) override { return _isRunning; }
    void Finished(BaseNavigationCharacter&, FinishReason) override;

private:
    int _version = 0;
    bool _isRunning = false;
};

}  // namespace Korvel::Navigation
