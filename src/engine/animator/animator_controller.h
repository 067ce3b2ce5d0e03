#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animator/animation_clip.h"
#include "engine/animator/state_behaviour.h"

namespace Korvel {

struct ClassInfo;

/// The state machines that any number of animators play; see docs/reference/animation.md.
class AnimatorController final : public Asset {
public:
    /// Flags, whole numbers and triggers are all kept as floats.
    struct Parameter {
        StateId id;
        float initial = 0;
        bool isTrigger = false;  ///< Cleared by the transition that it lets through.
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool Holds(float value) const;

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float operand = 0;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> after;  ///< Normalised time that the state must have reached.
        float fade = 0;              ///< Seconds.
    };

    struct AuthoredBehaviour {
        std::shared_ptr<StateBehaviour> Clone() const;

        const ClassInfo* type;
        std::shared_ptr<Object> settings;
    };

    struct State {
        float Length() const { return clip->length / std::abs(speed); }
        /// Where in the clip the state is after `rounds` of it.
        float ClipTime(double rounds) const { return clip->TimeAfter(speed < 0 ? 1 - rounds : rounds); }

        StateId id;
        Ref<AnimationClip> clip;
        std::shared_ptr<AnimationClip> inlineClip;  ///< Owns `clip` when that was written in the state.
        float speed = 1;                            ///< Never 0; below it, the clip plays backwards.
        std::optional<std::size_t> speedParameter;
        bool restarts = false;  ///< Whether playing it while it plays starts it over.
        std::vector<Transition> transitions;
        std::vector<AuthoredBehaviour> behaviours;
    };

    struct Layer {
        std::optional<std::size_t> FindState(StateId id) const;

        std::vector<State> states;  ///< At least one; the layer starts in the first.
        std::vector<Transition> fromAnyState;
        float weight = 1;
    };

    static void Describe(Fields<AnimatorController>& fields);

    std::optional<std::size_t> FindParameter(StateId id) const;
    /// The clip of the first state of that name; absent when there is none.
    Ref<AnimationClip> FindClip(StateId state) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace Korvel
