#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/coroutine.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// A component that the frame calls while it is active and enabled, in the order of enabling.
class Behaviour : public Component {
public:
    /// Runs `task` up to its first wait. Hiding or destroying the object cancels it; disabling doesn't. On a hidden
    /// object it never starts.
    Coroutine StartCoroutine(Task task);
    void StopAllCoroutines() { ++_coroutineEpoch; }

protected:
    /// Once, before its first physics step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    /// Also at time scale 0.
    virtual void OnFrame() {}
    /// After every `OnFrame`, wait, tween and animator.
    virtual void OnLateFrame() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class CoroutineRunner;
    friend class Scene;
    friend struct RunningTask;

    void JoinFrame() final;
    void LeaveFrame() final;
    void OnHidden() final { StopAllCoroutines(); }

    std::size_t _frameSlot = 0;
    unsigned _coroutineEpoch = 0;  ///< Tasks started under an earlier one are cancelled.
    bool _started = false;
};

}  // namespace Korvel
