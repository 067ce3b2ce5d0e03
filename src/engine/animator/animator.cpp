/*
 * Plays the states of a controller in layers and poses the object from them. _run holds this
 * animator's own copy of the changing parts, and GetRun builds it again when the controller
 * differs. Play, the cross-fades and transitions end in Begin, which pushes a new visit with a
 * fresh serial. Step announces visits to state behaviours, moves time on and tries transitions,
 * layer by layer; ApplyPose feeds the visits' clips to the mixer. _change remembers between steps
 * how much a new pose is needed.
 */
#include "engine/animator/animator.h"

#include <algorithm>

#include "engine/core/fields/fields.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

void Animator::Describe(Fields<Animator>& fields) {
    fields.Base<MotionPlayer>()
        .Add("controller", &Animator::controller)
        .Add("speed", &Animator::speed)
        .Add("keepStateOnDisable", &Animator::keepStateOnDisable);
}

bool Animator::IsInitialized() const {
    return controller && GetSceneObject().IsActiveInHierarchy();
}

int Animator::LayerCount() const {
    return static_cast<int>(GetRun().layers.size());
}

void Animator::Play(StateId state, int layer, std::optional<float> normalizedTime) {
    CrossFadeSeconds(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(StateId state, float fraction, int layer, std::optional<float> normalizedTime,
                         float fadeProgress) {
    if (const auto address = FindStateOrWarn(state, layer)) {
        // The fade is a fraction of the target state's length: 0.25 of a 2 s state fades for 0.5
        // s.
        Request(*address, normalizedTime, fraction * StateAt(*address).Length(), fadeProgress);
    }
}

void Animator::CrossFadeSeconds(StateId state, float seconds, int layer, std::optional<float> normalizedTime) {
    if (const auto address = FindStateOrWarn(state, layer)) Request(*address, normalizedTime, seconds, 0);
}

void Animator::Advance(float seconds) {
    Step(seconds);
    ApplyPose();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Layer* found = FindLayer(layer);
    // During a fade the outgoing visit counts as current and the newest as next.
    return found ? InfoOf(layer, found->visits.Outgoing()) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const Layer* found = FindLayer(layer);
    return found && found->visits.IsFading() ? InfoOf(layer, found->visits.Newest()) : AnimatorStateInfo();
}

float Animator::LayerWeight(int layer) const {
    const Layer* found = FindLayer(layer);
    return found ? found->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Layer* found = FindLayer(layer); found && layer > 0) {
        found->weight = Math::Clamp01(weight);
        _change = Change::Lasting;
    }
}

float Animator::GetFloat(StateId parameter) const {
    const float* value = FindParameterOrWarn(parameter);
    return value ? *value : 0;
}

void Animator::SetFloat(StateId parameter, float value) {
    if (float* stored = FindParameterOrWarn(parameter)) *stored = value;
}

void Animator::OnDisable() {
    // If the object is still active, just this component was switched off, and the states stay as
    // they are.
    if (keepStateOnDisable || GetSceneObject().IsActiveInHierarchy()) return;
    if (_run.controller) _run.Rewind();
    _change = Change::Lasting;
}

void Animator::Tick(float seconds) {
    Step(seconds);
    // A change from looping clips alone can be passed over when WantsLoopPosed says no; _change
    // stays set, so a later tick can still pose it.
    if (_change == Change::Lasting || (_change == Change::Loop && WantsLoopPosed())) ApplyPose();
}

void Animator::Step(float seconds) {
    // A behaviour that advances its own animator gets the pose; the step it is called from does the rest.
    if (std::exchange(_stepping, true)) return;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        // Announced before time passes, so a state started since the last step gets OnStateEnter
        // ahead of its first OnStateUpdate.
        Announce(layer);
        // A step of zero seconds still announces. The layer is looked up again because a behaviour
        // may have swapped the controller.
        if (!(seconds > 0) || !FindLayer(layer)) continue;
        PassTime(layer, seconds * speed);
        if (const auto& entered = _run.layers[layer].entered) Notify(layer, *entered, &StateBehaviour::OnStateUpdate);
        TryTransitions(layer);
        Announce(layer);
    }
    _stepping = false;
}

void Animator::PassTime(int layer, float seconds) {
    Layer& running = _run.layers[layer];
    for (auto& [visit, weight, fadeSeconds] : running.visits) {
        const State& state = StateAt({layer, visit.state});
        const float rate = state.speedParameter ? _run.parameters[*state.speedParameter] : 1;
        // Rounds count lengths of the state: 0.5 s at rate 2 in a 4 s state adds 0.25.
        const double rounds = visit.rounds + seconds * rate / state.Length();
        if (!std::isfinite(rounds)) continue;

        const AnimationClip& clip = *state.clip;
        // Asks whether the pose moves. A clip that doesn't loop holds its end, so going from 1.1
        // to 1.2 rounds changes nothing, while 0.9 to 1.1 still has to show the last pose, and 1.1
        // to 0.9 leaves it again.
        if (!clip.tracks.empty() && rounds != visit.rounds && (clip.loop || std::min(rounds, visit.rounds) < 1)) {
            _change = std::max(_change, clip.loop ? Change::Loop : Change::Lasting);
        }
        visit.rounds = rounds;
        // The entered visit is a copy, so it is refreshed to give behaviours the new time.
        if (running.entered && running.entered->serial == visit.serial) running.entered = visit;
    }
    if (running.visits.IsFading()) {
        running.visits.Fade(std::abs(seconds));
        _change = Change::Lasting;
    }
}

// Behaviours may play states, hide the object or swap the controller, so nothing is kept across a call to one.

void Animator::Announce(int layer) {
    Layer* running = FindLayer(layer);
    // Serials tell visits apart where states can't: a state that is restarted is left and entered
    // anew.
    if (!running || (running->entered && running->entered->serial == running->visits.Newest().serial)) return;
    if (const auto left = std::exchange(running->entered, {})) Notify(layer, *left, &StateBehaviour::OnStateExit);
    running = FindLayer(layer);
    if (!running) return;
    // Stored before the call: if OnStateEnter starts another state, the serials differ again and
    // the next Announce reports the change.
    running->entered = running->visits.Newest();
    Notify(layer, *running->entered, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(int layer, Visit visit, void (StateBehaviour::*hook)(Animator&, const AnimatorStateInfo&, int)) {
    // The loop stops when a run of another controller replaces the one being told. The size is
    // read anew each time round, and the shared_ptr keeps a behaviour alive while its hook runs.
    const Ref<AnimatorController> origin = _run.controller;
    for (std::size_t i = 0; _run.controller == origin && i < _run.layers[layer].behaviours[visit.state].size(); ++i) {
        const std::shared_ptr<StateBehaviour> behaviour = _run.layers[layer].behaviours[visit.state][i];
        Guard([&] { ((*behaviour).*hook)(*this, InfoOf(layer, visit), layer); });
    }
}

void Animator::TryTransitions(int layer) {
    const Layer* running = FindLayer(layer);
    // A visit begun by a behaviour but not yet announced is left alone, so transitions don't
    // override it in the same step.
    if (!running || !running->entered || running->entered->serial != running->visits.Newest().serial) return;
    const std::size_t current = running->entered->state;
    // These come before the state's own transitions; the first that succeeds ends the search, so a
    // layer takes at most one per step.
    for (const Transition& transition : controller->layers[layer].fromAnyState) {
        const bool reenters = transition.to == current && !StateAt({layer, current}).restarts;
        if (!reenters && TryTransition(layer, transition)) return;
    }
    for (const Transition& transition : StateAt({layer, current}).transitions) {
        if (TryTransition(layer, transition)) return;
    }
}

bool Animator::TryTransition(int layer, const Transition& transition) {
    if (transition.after && _run.layers[layer].visits.Newest().rounds < *transition.after) return false;
    for (const auto& condition : transition.conditions) {
        if (!condition.Holds(_run.parameters[condition.parameter])) return false;
    }
    // Triggers are spent after all conditions have held, so a failed attempt leaves them set.
    // Layers share the parameters, so a trigger spent by layer 0 is gone when layer 1 looks.
    for (const auto& condition : transition.conditions) {
        if (controller->parameters[condition.parameter].isTrigger) _run.parameters[condition.parameter] = 0;
    }
    Begin({layer, transition.to}, 0, transition.fade, 0);
    return true;
}

void Animator::Request(Address address, std::optional<float> normalizedTime, float fadeSeconds, float fadeProgress) {
    const Visit& newest = _run.layers[address.layer].visits.Newest();
    const State& state = StateAt(address);
    // Asking for the state that already plays is ignored, so Play can be called every frame. A
    // finished clip without loop starts over, as does a call with an explicit time or a state that
    // restarts.
    const bool stillPlaying = newest.state == address.state && (state.clip->loop || newest.rounds < 1);
    if (stillPlaying && !normalizedTime && !state.restarts) return;
    const float rounds = normalizedTime.value_or(0);
    Begin(address, std::isfinite(rounds) ? rounds : 0, fadeSeconds, fadeProgress);
}

void Animator::Begin(Address address, double rounds, float fadeSeconds, float fadeProgress) {
    _run.layers[address.layer].visits.Push({address.state, rounds, ++_lastSerial}, fadeSeconds, fadeProgress);
    _change = Change::Lasting;
    Mixer().AdoptOutsideChanges();
}

void Animator::ApplyPose() {
    _change = Change::None;
    for (int layer = 0, count = LayerCount(); layer < count; ++layer) {
        const Layer& running = _run.layers[layer];
        if (running.weight <= 0) continue;
        for (const auto& [visit, weight, fadeSeconds] : running.visits) {
            const State& state = StateAt({layer, visit.state});
            Mixer().Add(GetTransform(), *state.clip, state.ClipTime(visit.rounds), weight);
        }
        Mixer().EndLayer(running.weight);
    }
    Mixer().Commit();
}

Animator::Run& Animator::GetRun() const {
    // Checked on access, so a swapped controller takes effect at the next call that goes through
    // here.
    if (controller && _run.controller == controller) return _run;
    _run = {controller, {}, {}};
    if (!controller) return _run;

    _run.parameters.resize(controller->parameters.size());
    for (const auto& authored : controller->layers) {
        Layer& layer = _run.layers.emplace_back();
        for (const State& state : authored.states) {
            Behaviours& copies = layer.behaviours.emplace_back();
            // Cloned so that animators with the same controller don't share a behaviour object.
            for (const auto& behaviour : state.behaviours) copies.push_back(behaviour.Clone());
        }
    }
    _run.Rewind();
    return _run;
}

void Animator::Run::Rewind() {
    // Writes into existing elements, so parameters must already have the controller's size.
    std::ranges::transform(controller->parameters, parameters.begin(), &AnimatorController::Parameter::initial);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].weight = controller->layers[i].weight;
        layers[i].visits.Push({});
        // With nothing entered, the next step announces the starting state without an exit before
        // it.
        layers[i].entered.reset();
    }
}

Animator::Layer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < LayerCount() ? &_run.layers[layer] : nullptr;
}

const Animator::State& Animator::StateAt(Address address) const {
    // Reads the run without building it, so callers must have gone through LayerCount or FindLayer
    // first.
    return _run.controller->layers[address.layer].states[address.state];
}

std::optional<Animator::Address> Animator::FindState(StateId state, int layer) const {
    for (int each = 0; each < LayerCount(); ++each) {
        // With AnyLayer, the lowest layer that has the state wins.
        if (layer != AnyLayer && layer != each) continue;
        if (const auto index = controller->layers[each].FindState(state)) return Address{each, *index};
    }
    return std::nullopt;
}

std::optional<Animator::Address> Animator::FindStateOrWarn(StateId state, int layer) const {
    if (!state) return std::nullopt;
    const auto address = FindState(state, layer);
    if (!address) {
        Log::Warning("{}: the animator has no state \"{}\"{}", Name(), state.ToString(),
                     layer == AnyLayer ? "" : fmt::format(" on layer {}", layer));
    }
    return address;
}

float* Animator::FindParameterOrWarn(StateId parameter) const {
    if (!parameter) return nullptr;
    const auto index = controller ? controller->FindParameter(parameter) : std::nullopt;
    if (!index) Log::Warning("{}: the animator has no parameter \"{}\"", Name(), parameter.ToString());
    // Points into the run, so the pointer is good until the controller is swapped.
    return index ? &GetRun().parameters[*index] : nullptr;
}

AnimatorStateInfo Animator::InfoOf(int layer, const Visit& visit) const {
    const State& state = StateAt({layer, visit.state});
    // Whole rounds stay in normalizedTime, so 2.25 is a quarter into the third.
    return {.id = state.id,
            .length = state.Length(),
            .speed = state.speedParameter ? _run.parameters[*state.speedParameter] : 1,
            .normalizedTime = static_cast<float>(visit.rounds),
            .loop = state.clip->loop};
}

}  // namespace Korvel
