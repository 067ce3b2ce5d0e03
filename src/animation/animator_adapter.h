#pragma once

#include <vector>

#include "animation/a_animation.h"
#include "animation/animation_state_pool.h"
#include "engine/animator/state_id.h"

namespace Korvel {
class AnimationClip;
class Animator;
}  // namespace Korvel

namespace Korvel::Animation {

/// An `AAnimation` over an animator: an id names a clip, the state of that name plays it, and a track is a layer.
///
/// Looping belongs to the state, so the loop flag is ignored. An animation ends when its layer leaves its state.
class AnimatorAdapter final : public AAnimation {
public:
    /// In text, a bare name or "state" stands for the clip of the animator's state of that name.
    struct AnimationDefinition final : Animation {
        static void Describe(Fields<AnimationDefinition>& fields);

        void Initialize(const Ref<Animator>& animator);
        float Duration() const override;

        Ref<AnimationClip> clip;
        StateId state;
        StateId stateHash;
        StateId speedKey;  ///< The parameter that scales this state. With none, its speed is the whole animator's.
    };

    class Entry final : public AnimationState {
    public:
        float Speed() const override { return speed; }
        void SetSpeed(float value) override;
        float Duration() const override { return definition.Duration(); }
        float Time() const override { return time; }
        void SetTime(float value) override;
        Ref<Object> RealState() override { return this; }
        void SetRealState(const Ref<Object>&) override {}
        bool Loop() const override { return false; }
        void SetLoop(bool) override {}

        Ref<Entry> next;
        Ref<AnimatorAdapter> adapter;
        AnimationDefinition definition;
        float speed = 1;
        bool isPlaying = false;
        float time = 0;
    };

    /// One serves all the adapters of a world.
    using EntryPool = AnimationStatePool<Entry>;

    static void Describe(Fields<AnimatorAdapter>& fields);

    ~AnimatorAdapter() override;

    using AAnimation::GetCurrent;
    using AAnimation::QueueStop;
    using AAnimation::StopAnimation;

    std::vector<std::optional<std::string>> AnimationList() override;
    Color GetColor() const override { return Color::White(); }
    void SetColor(Color) override {}
    const Animation& GetAnimation(int index) override;
    Ref<AnimationState> SetAnimation(int track, int animationId, bool loop, float crossFadeTime) override;
    Ref<AnimationState> AddAnimation(int track, int animationId, bool loop) override;
    void QueueStop(int) override {}
    void StopAnimation(int track) override;
    bool IsPlaying(int track, int animationId) const override;
    bool IsPlaying(const AnimationState& state) const override;
    Ref<AnimationState> GetCurrent(int track) const override { return CurrentEntry(track); }
    void ForceUpdate() override {}
    bool PrepareForEditor() override { return EnsureInit(); }
    bool EnsureInit() override;

    Ref<Animator> animator;
    std::vector<AnimationDefinition> animations;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<Entry> CurrentEntry(int track) const;
    Entry& NewEntry(int track, int animationId);
    void PlayDirect(Entry& entry, float crossFadeTime);
    /// False once the entry's layer has left its state.
    bool FollowAnimator(Entry& entry) const;

    bool _initialized = false;
    std::vector<Ref<Entry>> _tracks;
};

}  // namespace Korvel::Animation
