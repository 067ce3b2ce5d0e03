/*
 * Builds a panel of buttons and text fields from a template asset and turns clicks into
 * HandleInput calls on one Bezier mover. Create finds the controls by their object names and hooks
 * them up; typed text is stored as it changes and parsed only when a button sends it.
 */
#include "components/movement/bezier_movement_debug_panel.h"

#include "components/movement/bezier_movement_component.h"
#include "engine/assets/asset_store.h"
#include "engine/core/text_format.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"

namespace Korvel::HyperCasualSetup {

using Data = BezierMovementComponentData;

void BezierMovementDebugPanel::Describe(Fields<BezierMovementDebugPanel>& fields) {
    fields.Add("_indexString", &BezierMovementDebugPanel::_indexString)
        .Add("_dampingString", &BezierMovementDebugPanel::_dampingString)
        .Add("_directionString", &BezierMovementDebugPanel::_directionString);
}

SceneObject& BezierMovementDebugPanel::Create(Data& data, Transform& parent) {
    const Ref<SceneObject> layout = AssetStore::Current().Load<SceneObject>(TemplatePath);
    SceneObject& object = Instantiate(*layout, {.parent = &parent});
    object.SetName("BezierMovement Temp Buttons");
    auto& panel = object.AddComponent<BezierMovementDebugPanel>();
    panel._data = data;
    panel.Wire("Select Index", Data::Select);
    panel.Wire("Forward", Data::PlayForward);
    panel.Wire("Backward", Data::PlayBackward);
    panel.Wire("Stop", Data::Stop);
    panel.Wire("Reset", Data::Reset);
    panel.Wire("Reset To End", Data::ResetToEnd);
    panel.Wire("Set Direction", Data::SetDirection);
    panel.Wire("Set Damping", Data::SetDamping);
    panel.Follow("Index", panel._indexString);
    panel.Follow("Direction", panel._directionString);
    panel.Follow("Damping", panel._dampingString);
    return object;
}

// The name must belong to an object in the template that carries a button, because both lookups
// are dereferenced directly. The input is captured by value since the click comes long after this
// call returns.
void BezierMovementDebugPanel::Wire(std::string_view button, int input) {
    GetTransform().FindDescendant(button)->GetComponent<UI::Button>()->onClick +=
        (Bind(this, [this, input] { Send(input); }));
}

// The handler keeps a reference to the string, so pass only strings that live as long as the
// panel, such as its own members.
void BezierMovementDebugPanel::Follow(std::string_view field, std::string& text) {
    GetTransform().FindDescendant(field)->GetComponent<UI::TextField>()->onValueChanged +=
        (Bind(this, [&text](const std::string& typed) { text = typed; }));
}

// With -1 in the index field, Select addresses every body again. Text that isn't a number makes
// Set Direction send 0, which pauses the addressed bodies.
void BezierMovementDebugPanel::Send(int input) {
    const auto number = [](const std::string& text) { return TextFormat::ParseFloat(text).value_or(0.0f); };
    Value value;
    if (input == Data::Select) value = number(_indexString);
    if (input == Data::SetDirection) value = number(_directionString);
    if (input == Data::SetDamping) value = number(_dampingString);
    // The mover ignores the sender, so null will do.
    if (_data) _data->HandleInput(nullptr, input, value);
}

}  // namespace Korvel::HyperCasualSetup
