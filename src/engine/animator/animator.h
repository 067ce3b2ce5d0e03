#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "engine/animator/fade_stack.h"
#include "engine/animator/motion_player.h"

namespace Korvel {

/// Runs a controller's state machines, one for each layer, and poses its object and children by them.
///
/// A played state is current at once; its pose and its behaviours' `OnStateEnter` follow when the animator next
/// advances, and `Advance(0)` does that on the spot. A state or parameter that is none is ignored, and one that the
/// controller lacks is ignored with a warning.
class Animator final : public MotionPlayer {
public:
    /// Stands for the first layer that has the state.
    static constexpr int AnyLayer = -1;

    static void Describe(Fields<Animator>& fields);

    /// Whether it has a controller and its object is shown. States may be played before that, too.
    bool IsInitialized() const;
    int LayerCount() const;

    /// Switches to `state` at once. Given no time, it starts from 0, except that a state which is still playing
    /// carries on unless it is authored to restart.
    void Play(StateId state, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// Like `Play`, fading over `fraction` of the new state's length. `fadeProgress` skips part of the fade.
    void CrossFade(StateId state, float fraction, int layer = AnyLayer, std::optional<float> normalizedTime = {},
                   float fadeProgress = 0);
    /// Like `Play`, fading over a fixed time.
    void CrossFadeSeconds(StateId state, float seconds, int layer = AnyLayer, std::optional<float> normalizedTime = {});
    /// Moves time on, enabled or not, and applies the pose. With 0, no transition is tried and no behaviour updated.
    void Advance(float seconds);

    /// During a cross-fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state being faded to; none outside a cross-fade.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return bool(NextState(layer).id); }

    /// Layer 0 always shows in full.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float GetFloat(StateId parameter) const;
    int GetInteger(StateId parameter) const { return Math::ToInt(GetFloat(parameter)); }
    bool GetBool(StateId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(StateId parameter, float value);
    void SetInteger(StateId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(StateId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(StateId parameter) { SetBool(parameter, true); }

    Ref<AnimatorController> controller;  ///< Giving it another starts over.
    float speed = 1;                     ///< Multiplies time on every layer.
    /// Otherwise hiding the object resets states and parameters. Disabling only the animator never does.
    bool keepStateOnDisable = false;

protected:
    void OnDisable() override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;
    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

    /// One visit to a state.
    struct Visit {
        std::size_t state = 0;
        double rounds = 0;
        unsigned serial = 0;
    };

    struct Layer {
        FadeStack<Visit> visits;
        std::optional<Visit> entered;        ///< The visit that behaviours know about.
        std::vector<Behaviours> behaviours;  ///< By state.
        float weight = 1;
    };

    struct Run {
        /// Back to the first states and the authored parameters.
        void Rewind();

        Ref<AnimatorController> controller;
        std::vector<Layer> layers;
        std::vector<float> parameters;
    };

    struct Address {
        int layer;
        std::size_t state;
    };

    enum class Change { None, Loop, Lasting };

    void Tick(float seconds) override;
    void Step(float seconds);
    void PassTime(int layer, float seconds);
    void Announce(int layer);
    void Notify(int layer, Visit visit, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int));
    void TryTransitions(int layer);
    bool TryTransition(int layer, const Transition& transition);
    void Request(Address address, std::optional<float> normalizedTime, float fadeSeconds, float fadeProgress);
    void Begin(Address address, double rounds, float fadeSeconds, float fadeProgress);
    void ApplyPose();

    Run& GetRun() const;
    Layer* FindLayer(int layer) const;
    const State& StateAt(Address address) const;
    std::optional<Address> FindState(StateId state, int layer) const;
    std::optional<Address> FindStateOrWarn(StateId state, int layer) const;
    float* FindParameterOrWarn(StateId parameter) const;
    AnimatorStateInfo InfoOf(int layer, const Visit& visit) const;

    mutable Run _run;                  ///< Set up on first use, as templates and hidden objects get no callbacks.
    Change _change = Change::Lasting;  ///< How the pose differs from the one last applied.
    unsigned _lastSerial = 0;
    bool _stepping = false;
};

}  // namespace Korvel
