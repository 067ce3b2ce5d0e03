#pragma once

#include "engine/core/ref.h"

namespace Korvel::Animation {

class AAnimation;
struct AnimationStateSafe;

/// One of the animations that an `AAnimation` can play.
class Animation {
public:
    virtual ~Animation() = default;

    /// Seconds.
    virtual float Duration() const = 0;
};

/// One playing or queued animation. It is reused once it ends: to keep it, keep `ToSafeReference()`.
class AnimationState : public Object {
public:
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    /// Seconds at speed 1.
    virtual float Duration() const = 0;
    /// Seconds into the animation; grows past the duration while it loops.
    virtual float Time() const = 0;
    virtual void SetTime(float time) = 0;
    /// The implementation's own object behind this state.
    virtual Ref<Object> RealState() = 0;
    virtual void SetRealState(const Ref<Object>& realState) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;

    /// Seconds at its speed.
    float PlayDuration() const { return Duration() / Speed(); }
    void SetPlayDuration(float seconds) { SetSpeed(Duration() / seconds); }
    AnimationStateSafe ToSafeReference();

    int id = 0;  ///< Advances each time the pool takes it back.
    int track = 0;
    int animationId = 0;
    Ref<Animation> animation;  ///< Where the implementation fills it.
};

/// A reference to a state that can tell when the state has gone on to serve another animation.
struct AnimationStateSafe {
    AnimationStateSafe() = default;
    explicit AnimationStateSafe(const Ref<AnimationState>& state) : state(state), id(state ? state->id : 0) {}

    /// The state, or absent once it is recycled.
    Ref<AnimationState> Get() const { return state && state->id == id ? state : nullptr; }
    bool IsPlaying(const AAnimation& animation) const;

    Ref<AnimationState> state;
    int id = 0;
};

}  // namespace Korvel::Animation
