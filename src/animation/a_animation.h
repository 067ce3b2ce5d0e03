#pragma once

#include <optional>
#include <string>
#include <vector>

#include "animation/animation_state.h"
#include "engine/scene/behaviour.h"

namespace Korvel::Animation {

/// Plays animations by id, an index into its own list, on numbered tracks that each have at most one current state.
///
/// There are no completion callbacks: poll `IsPlaying`, or time a follow-up by the state's `PlayDuration`.
class AAnimation : public Behaviour {
public:
    static void Describe(Fields<AAnimation>& fields);

    /// Display names by id; none for an id that has no animation.
    virtual std::vector<std::optional<std::string>> AnimationList() = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    virtual const Animation& GetAnimation(int index) = 0;
    /// Replaces what the track plays and has queued. `crossFadeTime` is a fraction of the new animation's length.
    virtual Ref<AnimationState> SetAnimation(int track, int animationId, bool loop, float crossFadeTime) = 0;
    /// Queues it behind the track's states.
    virtual Ref<AnimationState> AddAnimation(int track, int animationId, bool loop) = 0;
    virtual void QueueStop(int track) = 0;
    virtual void StopAnimation(int track) = 0;
    virtual bool IsPlaying(int track, int animationId) const = 0;
    virtual bool IsPlaying(const AnimationState& state) const = 0;
    /// Absent while the track is empty.
    virtual Ref<AnimationState> GetCurrent(int track) const = 0;
    virtual void ForceUpdate() = 0;
    virtual bool PrepareForEditor() = 0;
    virtual bool EnsureInit() { return true; }
    virtual void SetTrackWeight(int /*track*/, float /*weight*/) {}
    virtual float GetTrackWeight(int /*track*/) const { return 0; }

    Ref<AnimationState> PlayAnimation(int track, int animationId, bool loop, float crossFadeTime);
    Ref<AnimationState> QueueAnimation(int track, int animationId, bool loop);
    Ref<AnimationState> PlayIfNotPlaying(int track, int animationId, bool loop);
    /// Plays one after the other, leaving out an id below 0, and returns the state that starts now.
    Ref<AnimationState> PlayOrdered(int track, int anim1, int anim2, bool loopLast);

    /// The same on `defaultTrack`.
    Ref<AnimationState> PlayAnimation(int animationId, bool loop, float crossFadeTime = 0);
    Ref<AnimationState> PlayIfNotPlaying(int animationId, bool loop);
    Ref<AnimationState> PlayOrdered(int anim1, int anim2, bool loopLast);
    Ref<AnimationState> GetCurrent() const { return GetCurrent(defaultTrack); }
    void StopAnimation() { StopAnimation(defaultTrack); }
    void QueueStop() { QueueStop(defaultTrack); }

    int defaultTrack = 0;
    /// Raised when the object's renderer (or else the first below it) comes into or leaves the cameras' view.
    Event<bool> VisibilityChanged;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::Animation
