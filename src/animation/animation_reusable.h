#pragma once

#include "foundation/reuse/a_reusable_item.h"
#include "foundation/scheduling/action_manager.h"

namespace Korvel {

class AnimationClip;
class ClipPlayer;

/// A reusable item that plays a start clip, then a loop clip until it is stopped, then an end clip. Each is optional.
/// Hiding its object cuts the run short; shown again, it stands where its run ends (the end of its end clip, or of its
/// start clip when it has no loop), not in the pose it was hidden in.
class AnimationReusable final : public AReusableItem {
public:
    static void Describe(Fields<AnimationReusable>& fields);

    void Stop() override;
    void StopImmediately() override { StopAnimation(); }
    bool IsActive() const override;

    /// The handle is empty without an `actionManager`.
    ActionManager::Action PlayAnimation(AnimationClip& clip);
    void StopAnimation();

    Ref<ClipPlayer> animation;
    Ref<AnimationClip> startClip;
    Ref<AnimationClip> loopClip;
    Ref<AnimationClip> endClip;
    float fadeTime = 0;  ///< Seconds.
    /// Set from code to run the clips on this scheduler's clock. Each then plays once, the loop clip too.
    Ref<ActionManager> actionManager;

protected:
    void OnPlay() override;
    void OnEnable() override;

private:
    void OnStartClipFinished(const Value& data, bool completed);
    bool WasCutShort() const;
    /// The clip whose last pose a run ends in; none for a loop that is never stopped.
    Ref<AnimationClip> FinalClip() const;

    ActionManager::Action _current;
    Ref<AnimationClip> _lastClip;  ///< The clip last started, to tell whether its run reached its end.
};

}  // namespace Korvel
