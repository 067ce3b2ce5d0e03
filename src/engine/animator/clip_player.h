#pragma once

#include <deque>
#include <string_view>

#include "engine/animator/animation_clip.h"
#include "engine/animator/fade_stack.h"
#include "engine/animator/motion_player.h"

namespace Korvel {

/// One clip's playback on a `ClipPlayer`. With `speed` 0 it never ends, and its owner may set `time` instead.
struct ClipState final : Object {
    Ref<AnimationClip> clip;
    float time = 0;  ///< Seconds.
    float speed = 1;
};

/// Plays clips by name, one at a time, with no state machine. A clip that ends or is stopped leaves its last pose.
class ClipPlayer final : public MotionPlayer {
public:
    static void Describe(Fields<ClipPlayer>& fields);

    /// Absent when no clip has that name.
    Ref<ClipState> FindState(std::string_view name);
    /// Adds it to `clips` unless it is there.
    void AddClip(AnimationClip& clip);

    /// Starts a clip from its beginning at normal speed, and empties the queue. False when there is no such clip.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds);
    /// Plays the clip once those before it have ended.
    void PlayQueued(std::string_view name);
    void Stop();
    bool IsPlaying() const { return !_playing.IsEmpty(); }

    std::vector<Ref<AnimationClip>> clips;
    Ref<AnimationClip> autoPlay;  ///< Played whenever the player is enabled with nothing to play.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick(float seconds) override;
    void Begin(ClipState& state, float fadeSeconds);
    void ApplyPose();

    std::vector<std::unique_ptr<ClipState>> _states;
    FadeStack<Ref<ClipState>> _playing;
    std::deque<Ref<ClipState>> _queue;
};

}  // namespace Korvel
