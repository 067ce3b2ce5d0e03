#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Korvel::UI {

/// A switch that each tap flips.
class Toggle final : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    Ref<SceneObject> checkmark;  ///< Shown while it is on; optional.
    Event<bool> onValueChanged;

protected:
    void OnEnable() override { ShowState(); }

private:
    void OnTap() override { SetOn(!_isOn); }
    void ShowState();

    bool _isOn = false;
};

}  // namespace Korvel::UI
