/*
 * Turns a controller's authored text into state machines that refer to states and parameters by
 * index, and answers lookups on the result. `Describe` registers the reader, which takes the
 * parameters first, then the base layer, then the further layers. Names are resolved against what
 * has been read so far, so that order can't be changed freely, and a name that fits nothing fails
 * the load. `Clone` later makes working instances of behaviours from the settings kept here.
 */
#include "engine/animator/animator_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/asset_store.h"
#include "engine/core/fields/text_node.h"
#include "engine/core/fields/type_registry.h"

namespace Korvel {
namespace {

using Controller = AnimatorController;

// The first match wins, so of two items with the same id only the earlier one can be found.
template <class Item>
std::optional<std::size_t> IndexOf(const std::vector<Item>& items, StateId id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

void AllowOnly(const TextNode& text, TextNode::Keys keys) {
    for (const TextNode& member : text.Items()) {
        if (std::ranges::count(keys, member.Key()) == 0) member.Fail("no such field is known here");
    }
}

template <class T>
void ReadIfGiven(const TextNode& text, std::string_view key, T& value) {
    if (const auto member = text.Find(key)) member->Read(value);
}

/// The members of an object or list under `key`; a lone string counts as a list of one.
std::vector<TextNode> ItemsOf(const TextNode& text, std::string_view key) {
    const auto member = text.Find(key);
    if (!member) return {};
    return member->IsString() ? std::vector{*member} : member->Items();
}

/// Turns the names in a controller's text into indexes, and fails on those that name nothing.
class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : _controller(controller) {}

    // Conditions and `speedParameter` look parameters up while a layer is read, so parameters come
    // first. The text itself doubles as layer 0; `weight` isn't allowed at this level, which keeps
    // that layer at its default of 1.
    void Read(const TextNode& text) {
        AllowOnly(text, {"parameters", "states", "any", "layers"});
        for (const TextNode& parameter : ItemsOf(text, "parameters")) ReadParameter(parameter);
        ReadLayer(text);
        for (const TextNode& layer : ItemsOf(text, "layers")) {
            AllowOnly(layer, {"states", "any", "weight"});
            ReadLayer(layer);
        }
    }

private:
    void ReadParameter(const TextNode& text) {
        Controller::Parameter parameter{.id = StateId(text.Key())};
        parameter.isTrigger = text.IsString() && text.String() == "trigger";
        if (!parameter.isTrigger) parameter.initial = text.IsBool() ? float(text.As<bool>()) : text.As<float>();
        _controller.parameters.push_back(parameter);
    }

    void ReadLayer(const TextNode& text) {
        Controller::Layer& layer = _controller.layers.emplace_back();
        const std::vector<TextNode> states = text["states"].Items();
        if (states.empty()) text.Fail("expected at least one state");
        // All ids go in before any state is read, so that a transition can lead to a state further
        // down. The vector then stops growing, which keeps the reference passed to `ReadState`
        // valid.
        for (const TextNode& state : states) layer.states.emplace_back().id = StateId(state.Key());
        for (std::size_t i = 0; i < states.size(); ++i) ReadState(layer.states[i], states[i]);
        for (const TextNode& transition : ItemsOf(text, "any"))
            layer.fromAnyState.push_back(ReadTransition(transition));
        ReadIfGiven(text, "weight", layer.weight);
    }

    void ReadState(Controller::State& state, const TextNode& text) const {
        AllowOnly(text, {"clip", "tracks", "length", "loop", "speed", "speedParameter", "restart", "next", "fade",
                         "transitions", "behaviours"});
        ReadClip(state, text);
        ReadIfGiven(text, "restart", state.restarts);
        ReadIfGiven(text, "speed", state.speed);
        // `State::Length` divides by the speed, so 0 is refused, as are infinite, not-a-number and
        // subnormal values. Negative speeds pass.
        if (!std::isnormal(state.speed)) text["speed"].Fail("expected a speed other than 0");
        if (const auto name = text.Find("speedParameter")) state.speedParameter = ParameterIndex(name->String(), *name);

        for (const TextNode& each : ItemsOf(text, "transitions")) state.transitions.push_back(ReadTransition(each));
        // `next` is shorthand for a transition without conditions after one full round. It goes
        // behind the written `transitions` in the list, and the state's own `fade` applies to it
        // alone.
        if (const auto next = text.Find("next")) {
            state.transitions.push_back({.to = StateIndex(*next), .conditions = {}, .after = 1.0f});
            ReadIfGiven(text, "fade", state.transitions.back().fade);
        }
        for (const TextNode& each : ItemsOf(text, "behaviours")) state.behaviours.push_back(ReadBehaviour(each));
    }

    // Leaves `clip` set on either path, which `State::Length` and `ClipTime` rely on. If the
    // shared reference comes out empty, an inline clip named after the state takes its place.
    static void ReadClip(Controller::State& state, const TextNode& text) {
        if (const auto shared = text.Find("clip")) {
            if (text.Find("tracks") || text.Find("length") || text.Find("loop")) {
                text.Fail("a shared clip has its own tracks, length and loop");
            }
            shared->Read(state.clip);
            if (state.clip) return;
        }
        state.clip = state.inlineClip = std::make_shared<AnimationClip>();
        state.clip->SetName(text.Key());
        state.clip->ReadMotion(text);
    }

    Controller::Transition ReadTransition(const TextNode& text) const {
        AllowOnly(text, {"to", "when", "after", "fade"});
        Controller::Transition transition;
        transition.to = StateIndex(text["to"]);
        for (const TextNode& each : ItemsOf(text, "when")) transition.conditions.push_back(ReadCondition(each));
        // With no conditions, the transition waits for one full round by default. This is set
        // before `after` is read, so that a written value such as 0.5 replaces it.
        if (transition.conditions.empty()) transition.after = 1.0f;
        ReadIfGiven(text, "after", transition.after);
        ReadIfGiven(text, "fade", transition.fade);
        return transition;
    }

    /// Parses `name`, `!name` or `name > 1`.
    Controller::Condition ReadCondition(const TextNode& text) const {
        using enum Controller::Condition::Test;
        std::istringstream words(text.String());
        std::string name, sign;
        words >> name >> sign;
        // A bare name is compared with the default operand 0: `hit` holds when its value isn't 0,
        // `!busy` when it is. Parts are split at whitespace, so `count > 0` needs its spaces.
        if (sign.empty()) {
            const bool negated = name.starts_with('!');
            return {ParameterIndex(name.substr(negated ? 1 : 0), text), negated ? Equal : NotEqual};
        }
        const std::array signs{std::pair("==", Equal), std::pair("!=", NotEqual), std::pair("<", Less),
                               std::pair(">", Greater)};
        float operand = 0;
        // The number must end the text: reading the 0 of `count > 0` reaches the end, while `count
        // > 0 x` stops short and fails below.
        const bool complete = words >> operand && words.eof();
        for (const auto& [spelling, test] : signs) {
            if (complete && sign == spelling) return {ParameterIndex(name, text), test, operand};
        }
        text.Fail("expected a condition such as \"hit\", \"!busy\" or \"count > 0\"");
    }

    static Controller::AuthoredBehaviour ReadBehaviour(const TextNode& text) {
        const ClassInfo* type = AssetStore::Current().Types().Find(text["type"].String());
        const std::shared_ptr<Object> settings = type ? type->create() : nullptr;
        if (!dynamic_cast<StateBehaviour*>(settings.get())) text["type"].Fail("expected a type of state behaviour");
        void* record = ClassInfo::RecordOf(*settings);
        text.ReadFields(type->type(), record, {"type"});
        std::get<RecordType>(type->type().shape).FinishReading(record);
        return {type, settings};
    }

    std::size_t StateIndex(const TextNode& name) const {
        // Searches only the layer being read, which must be the last in the list, so transitions
        // stay within one layer. `Fail` must not return, as the index is dereferenced right after
        // it.
        const auto index = _controller.layers.back().FindState(StateId(name.String()));
        if (!index) name.Fail("this layer has no such state");
        return *index;
    }

    std::size_t ParameterIndex(std::string_view name, const TextNode& place) const {
        const auto index = _controller.FindParameter(StateId(name));
        if (!index) place.Fail("no such parameter is declared");
        return *index;
    }

    Controller& _controller;
};

}  // namespace

bool AnimatorController::Condition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: break;
    }
    return value > operand;
}

// Builds a new instance and copies the stored fields into it, leaving `settings` as the template
// for further clones. The cast fits because `ReadBehaviour` has already checked an object of the
// same type.
std::shared_ptr<StateBehaviour> AnimatorController::AuthoredBehaviour::Clone() const {
    const std::shared_ptr<Object> copy = type->create();
    CopyStored(type->type(), ClassInfo::RecordOf(*settings), ClassInfo::RecordOf(*copy),
               [](Object* target) { return target; });
    return std::dynamic_pointer_cast<StateBehaviour>(copy);
}

std::optional<std::size_t> AnimatorController::Layer::FindState(StateId id) const {
    return IndexOf(states, id);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    // The reader appends to `parameters` and `layers`, so it counts on both being empty at the
    // start.
    fields.ReadWith(
        [](AnimatorController& controller, const TextNode& text) { ControllerReader(controller).Read(text); });
}

std::optional<std::size_t> AnimatorController::FindParameter(StateId id) const {
    return IndexOf(parameters, id);
}

Ref<AnimationClip> AnimatorController::FindClip(StateId state) const {
    for (const Layer& layer : layers) {
        if (const auto index = layer.FindState(state)) return layer.states[*index].clip;
    }
    return nullptr;
}

}  // namespace Korvel
