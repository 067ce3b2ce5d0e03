/*
 * Keeps a switch's state and its checkmark in step.
 */
#include "engine/ui/widgets/toggle.h"

namespace Korvel::UI {

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Control>().Add("_isOn", &Toggle::_isOn).Add("checkmark", &Toggle::checkmark);
}

void Toggle::SetOn(bool on) {
    // Setting the present state again raises no event.
    if (std::exchange(_isOn, on) == on) return;
    ShowState();
    onValueChanged(on);
}

void Toggle::ShowState() {
    if (checkmark) checkmark->SetActive(_isOn);
}

}  // namespace Korvel::UI
