/*
 * Plays chains of steps on transforms. Calls on a Tween append a Step to its Sequence, and the
 * Player, which owns the sequences, advances them in the tween phase and drops those that have
 * ended. A Tween holds only a weak pointer, so calls on one whose sequence is gone do nothing.
 * Sequence tracks the current step and the time into it, while Step knows how to read and write
 * the transform.
 */
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/scene/transform.h"

namespace Korvel {

struct Tween::Step {
    enum class Change { Nothing, Position, Axis, LocalPosition, Scale };

    Vector3 ReadStart(const Transform& target) const {
        if (change == Change::Scale) return target.LocalScale();
        return change == Change::LocalPosition ? target.LocalPosition() : target.Position();
    }

    void Apply(Transform& target, Vector3 from, float progress) const {
        // The last call uses the target value itself, so no rounding remains. The unclamped blend
        // lets eases that exceed 1 overshoot.
        const Vector3 value = progress < 1 ? Vector3::LerpUnclamped(from, to, Eased(ease, progress)) : to;
        switch (change) {
            case Change::Nothing: break;
            case Change::Position: target.SetPosition(value + Vector3::Up() * Lift(progress)); break;
            case Change::LocalPosition: target.SetLocalPosition(value); break;
            case Change::Scale: target.SetLocalScale(value); break;
            case Change::Axis: {
                // The position is read afresh each time, so something else may move the other two
                // axes meanwhile.
                Vector3 position = target.Position();
                position[axis] = value[axis];
                target.SetPosition(position);
                break;
            }
        }
    }

    // Each arc is a parabola that peaks at jumpHeight halfway. With two jumps, progress 0.25 is
    // the top of the first. Zero jumps give no lift, which is how plain moves share this code, and
    // a whole number of jumps ends at 0.
    float Lift(float progress) const {
        const float arc = Math::Repeat(progress * static_cast<float>(jumps), 1);
        return 4 * jumpHeight * arc * (1 - arc);
    }

    Change change = Change::Nothing;
    Vector3 to{};
    float seconds = 0;
    Ease ease = Ease::Linear;
    int axis = 0;
    float jumpHeight = 0;
    int jumps = 0;
    Callback<void()> onDone{};
};

struct Tween::Sequence {
    bool IsPlaying() const { return target && current < steps.size(); }

    /// Time left over from one step goes to the next, so the whole takes as long as its parts.
    void Advance(float seconds) {
        elapsed += seconds;
        // Tested again after each step, because a callback may have stopped the tween or destroyed
        // the target.
        while (IsPlaying()) {
            Step& step = steps[current];
            if (!from) from = step.ReadStart(*target);
            // With 0.7 seconds elapsed, a step of 0.5 finishes and leaves 0.2, which puts a
            // following step of 0.4 at progress 0.5. A step of no length never gets past this
            // test, so it completes at once and nothing is divided by zero.
            if (elapsed < step.seconds) return step.Apply(*target, *from, elapsed / step.seconds);

            step.Apply(*target, *from, 1);
            // A negative duration counts as zero, so it cannot add time for the steps that follow.
            elapsed -= std::max(step.seconds, 0.0f);
            from.reset();
            ++current;
            // The callback comes last, with the sequence already on the next step. It may append
            // to this same sequence, which can move the steps in memory, so `step` must not be
            // used after it.
            Guarded("tween", Take(step.onDone));
        }
    }

    Ref<Transform> target;
    std::vector<Step> steps;
    std::size_t current = 0;
    float elapsed = 0;  ///< Seconds into the current step.
    std::optional<Vector3> from;
};

class Tween::Player final : public Object {
public:
    Player() { World::On(FramePhase::Tweens, Bind(this, &Player::Tick)); }

    // The reference points into the vector and holds only until the next start, so callers should
    // take their own pointer at once.
    const std::shared_ptr<Sequence>& Start(Transform& target) {
        _sequences.push_back(std::make_shared<Sequence>());
        _sequences.back()->target = target;
        return _sequences.back();
    }

private:
    /// A sequence started by a callback waits for the next frame.
    void Tick() {
        // Uses an index because a callback that starts a tween can reallocate the vector and would
        // invalidate iterators.
        for (std::size_t i = 0, count = _sequences.size(); i < count; ++i) _sequences[i]->Advance(Time::Delta());
        // A sequence without steps counts as finished, so the first step has to be appended before
        // the next tick ends.
        std::erase_if(_sequences, [](const auto& sequence) { return !sequence->IsPlaying(); });
    }

    std::vector<std::shared_ptr<Sequence>> _sequences;
};

Tween Tween::On(Transform& target) {
    Tween tween;
    tween._sequence = World::Get<Player>().Start(target);
    return tween;
}

Tween Tween::MoveTo(Vector3 worldPosition, float seconds, Ease ease) const {
    return Append({Step::Change::Position, worldPosition, seconds, ease});
}

Tween Tween::MoveAxisTo(int axis, float coordinate, float seconds, Ease ease) const {
    Vector3 to;
    to[axis] = coordinate;
    return Append({Step::Change::Axis, to, seconds, ease, axis});
}

Tween Tween::MoveLocalTo(Vector3 localPosition, float seconds, Ease ease) const {
    return Append({Step::Change::LocalPosition, localPosition, seconds, ease});
}

Tween Tween::ScaleTo(Vector3 localScale, float seconds, Ease ease) const {
    return Append({Step::Change::Scale, localScale, seconds, ease});
}

Tween Tween::JumpTo(Vector3 worldPosition, float height, int jumps, float seconds) const {
    // The ease is left at its default, Linear, which keeps the pace even while Lift adds the arcs.
    return Append({.change = Step::Change::Position,
                   .to = worldPosition,
                   .seconds = seconds,
                   .jumpHeight = height,
                   .jumps = jumps});
}

Tween Tween::Wait(float seconds) const {
    return Append({.seconds = seconds});
}

Tween Tween::Call(Callback<void()> callback) const {
    // With no duration, the step completes as soon as it is reached, in the same frame as the step
    // before it.
    return Append({.onDone = std::move(callback)});
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<Sequence> sequence = _sequence.lock();
    return sequence && sequence->IsPlaying();
}

void Tween::Stop() const {
    // Without a target the sequence no longer counts as playing. Advance ends its loop, even when
    // stopped from a callback, and the Player removes the sequence in its next sweep.
    if (const std::shared_ptr<Sequence> sequence = _sequence.lock()) sequence->target = nullptr;
}

Tween Tween::Append(Step step) const {
    if (const std::shared_ptr<Sequence> sequence = _sequence.lock()) sequence->steps.push_back(std::move(step));
    return *this;
}

}  // namespace Korvel
