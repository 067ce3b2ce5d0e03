#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/math/vector.h"
#include "engine/tween/ease.h"

namespace Korvel {

class Transform;

/// A handle to a sequence of moves, waits and calls on one transform:
///
///     Tween::On(coin).MoveTo(lift, 0.5f).JumpTo(magnet, 2.5f, 1, 2.0f).Call(Bind(this, &Coin::Collect));
///
/// The sequence starts in the next tween phase and runs on game time, whether or not the handle is kept and whether or
/// not the target is shown. Each step reads its start value when it begins. It dies silently with its target.
class Tween {
public:
    /// A handle to nothing.
    Tween() = default;

    static Tween On(Transform& target);

    Tween MoveTo(Vector3 worldPosition, float seconds, Ease ease = Ease::Out) const;
    /// Moves along one world axis (0 is x, 1 is y, 2 is z) and leaves the others alone.
    Tween MoveAxisTo(int axis, float coordinate, float seconds, Ease ease = Ease::Out) const;
    Tween MoveLocalTo(Vector3 localPosition, float seconds, Ease ease = Ease::Out) const;
    Tween ScaleTo(Vector3 localScale, float seconds, Ease ease = Ease::Out) const;
    /// Travels at an even pace, in `jumps` arcs that rise `height` above the straight line.
    Tween JumpTo(Vector3 worldPosition, float height, int jumps, float seconds) const;
    Tween Wait(float seconds) const;
    /// As the first step this announces the start, as the last the completion.
    Tween Call(Callback<void()> callback) const;

    bool IsPlaying() const;
    /// Leaves the target where it is and drops the remaining steps.
    void Stop() const;

private:
    struct Step;
    struct Sequence;
    class Player;

    Tween Append(Step step) const;

    std::weak_ptr<Sequence> _sequence;
};

}  // namespace Korvel
