#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/core/ref.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Runner {

class RunnerController;

/// An animator state that game code may swap for another. In text it may be just the state.
struct OverridableAnimation {
    static void Describe(Fields<OverridableAnimation>& fields);

    StateId CurrentAnimation() const { return AnimationOverride ? AnimationOverride : animation; }
    void ClearOverride() { AnimationOverride = {}; }

    StateId animation;
    StateId AnimationOverride;
};

/// Plays a runner's run, idle and jump states as it moves.
class AnimationModule {
public:
    /// Scrubs the jump state by vertical speed: its start is the take-off, its middle the apex.
    class JumpModule {
    public:
        static void Describe(Fields<JumpModule>& fields);

        void Update(AnimationModule& module, bool firstJumpFrame);

        OverridableAnimation anim;
        float minAcceptedJumpSpeed = 5;  ///< A slower take-off starts part of the way in.
        bool enabled = true;

    private:
        float _jumpSpeed = 0;
        float _jumpStartTime = 0;
    };

    /// A state of one runner, ready to be played on its first layer.
    class State {
    public:
        State(Ref<RunnerController> controller, StateId animation)
            : _controller(std::move(controller)), _animation(animation) {}

        void Play() const;

    private:
        Ref<RunnerController> _controller;
        StateId _animation;
    };

    static void Describe(Fields<AnimationModule>& fields);

    void Init(RunnerController& controller);
    void Update();
    /// Leaves the animator alone until that game time.
    void SetDisabledUntil(float time) { _disabledUntil = time; }

    /// Fades to `state` unless it is the one asked for last; waits if the animator isn't ready.
    void Play(StateId state, int layer);
    void PlayFrom(StateId state, float normalizedTime, int layer);

    State GetState(StateId anim) const { return {_controller, anim}; }
    State RunState() const { return GetState(runAnim.CurrentAnimation()); }
    State IdleState() const { return GetState(idleAnim.CurrentAnimation()); }

    float minOnGrounTime = 0.07f;  ///< Stored, but without effect.
    OverridableAnimation runAnim;
    OverridableAnimation idleAnim;
    JumpModule jumpModule;
    Ref<Animator> animator;

private:
    /// What a layer was last asked to play.
    class StateInfo {
    public:
        StateId Current() const { return _current; }
        void SetCurrent(StateId state);
        float PassedTime() const;

    private:
        StateId _current;
        float _startTime = 0;
    };

    StateInfo& LayerState(int layer);
    bool IsAnimatorReady() const;
    void FadeOrDefer(StateId state, int layer);
    void PlayDeferred();

    Ref<RunnerController> _controller;
    std::vector<StateInfo> _currentStates;
    bool _waitingToInitialize = false;
    bool _onGround = true;  ///< As of the last frame; a runner that starts in the air has just left the ground.
    float _disabledUntil = 0;
};

}  // namespace Korvel::Runner
