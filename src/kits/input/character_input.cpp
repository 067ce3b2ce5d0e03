/*
 * Stores a character's buttons, axes and target for its controllers. Button edges come from
 * comparing a value with the one `Consumed` last saved, so values have to be written before that
 * call ends the step. A target is either a character, followed as it moves, or a fixed position.
 */
#include "kits/input/character_input.h"

#include <limits>

#include "engine/scene/transform.h"

namespace Korvel {

CharacterInput::CharacterInput() {
    _actions.ensureSize(2);
}

Vector3 CharacterInput::TargetPosition() const {
    return _target ? _target.As<Component>()->GetTransform().Position() : _targetPosition;
}

void CharacterInput::SetTargetPosition(Vector3 position) {
    _target = nullptr;
    _targetPosition = position;
}

bool CharacterInput::HasTargetPosition() const {
    return _target || !std::isnan(_targetPosition.x);
}

void CharacterInput::RemoveTarget() {
    _target = nullptr;
    // Marking x is enough, because `HasTargetPosition` tests x alone.
    _targetPosition.x = std::numeric_limits<float>::quiet_NaN();
}

void CharacterInput::UpdateAxis(int index, Vector2 value) {
    _axises.ensureSize(index + 1);
    _axises.elements.at(index) = value;
}

void CharacterInput::UpdateAction(int index, bool value) {
    // This index is negative, so it has to be caught before it is used on the array.
    if (index == JUMP_ACTION_ID) return UpdateJump(value);
    _actions.ensureSize(index + 1);
    _actions.elements.at(index).SetValue(value);
}

void CharacterInput::UpdateActions(bool a1, bool a2) {
    SetLeadingActions({a1, a2});
}

void CharacterInput::UpdateActions(bool a1, bool a2, bool a3) {
    SetLeadingActions({a1, a2, a3});
}

void CharacterInput::UpdateActions(bool a1, bool a2, bool a3, bool a4) {
    SetLeadingActions({a1, a2, a3, a4});
}

void CharacterInput::Consumed() {
    Jump.Consumed();
    for (Button& action : _actions.elements) action.Consumed();
}

void CharacterInput::Reset() {
    Jump = {};
    MoveInput = {};
    // Clears the previous values too, so a button still held counts as newly pressed at its next
    // update.
    std::ranges::fill(_actions.elements, Button());
    RemoveTarget();
}

void CharacterInput::SetLeadingActions(std::initializer_list<bool> values) {
    _actions.ensureSize(static_cast<int>(values.size()));
    // Actions beyond the given values keep their state.
    for (int index = 0; const bool value : values) _actions.elements[index++].SetValue(value);
}

}  // namespace Korvel
