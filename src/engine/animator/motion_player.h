#pragma once

#include <optional>
#include <vector>

#include "engine/animator/pose_mixer.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

class Renderer;

enum class AnimationClock { Scaled, Unscaled, Physics };

/// Base of the components that play clips: advances them on their clock, and spares those that nobody sees.
class MotionPlayer : public Behaviour {
public:
    static void Describe(Fields<MotionPlayer>& fields);

    AnimationClock clock = AnimationClock::Scaled;
    /// Time always passes, but a loop is normally not posed while all renderers at and below the object are out of
    /// view. Set this when the loop moves something that matters unseen, or carries its renderers out of view.
    bool alwaysPose = false;

protected:
    void OnEnable() override;

    virtual void Tick(float seconds) = 0;

    bool WantsLoopPosed();
    PoseMixer& Mixer() { return _mixer; }

private:
    class Ticker;

    bool IsInView();

    PoseMixer _mixer;
    std::optional<std::vector<Ref<Renderer>>> _renderers;
    int _nextViewCheck = 0;  ///< A frame number.
    bool _inView = true;
    bool _listed = false;
};

}  // namespace Korvel
