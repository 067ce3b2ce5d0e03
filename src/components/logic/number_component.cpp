/*
 * Inputs change or read one stored number, and changes pass through `SetValue`, which decides
 * whether to announce them.
 */
#include "components/logic/number_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void NumberData::Describe(Fields<NumberData>& fields) {
    fields.Base<WiredComponent>().Add("_value", &NumberData::_value).Add("triggerOnAwake", &NumberData::triggerOnAwake);
}

void NumberData::Start(const InitArgs& args) {
    // Modes are bits, so a stored 3 turns on both: an announcement at the start and silence on
    // changes.
    if (!HasMode(Mode::TriggerOnAwake)) return;
    // `Announce` reads `_value` when it runs, so a change made before then is included.
    args.player->FixedActionManager().DoTimedAction(0, {}, Bind(this, &NumberData::Announce));
}

Value NumberData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case Set: SetValue(input.As<float>()); break;
        case Add: SetValue(_value + input.As<float>()); break;
        case Subtract: SetValue(_value - input.As<float>()); break;
        case Trigger: Announce(); break;
        case Increment: SetValue(_value + 1); break;
        case Decrement: SetValue(_value - 1); break;
        // Answers the caller directly and fires nothing.
        case Get: return _value;
    }
    return {};
}

void NumberData::SetValue(float value) {
    _value = value;
    if (!HasMode(Mode::TriggerManually)) Announce();
}

}  // namespace Korvel::Core::Components
