#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/widgets/control.h"

namespace Korvel::UI {

class Text;

/// One line of text to type in. A tap gives it the keyboard; Enter, Escape or a press elsewhere takes that away.
class TextField final : public Control {
public:
    static void Describe(Fields<TextField>& fields);

    TextField() { pressedScale = 1; }

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Shown while it is empty and has no focus; optional.
    Event<const std::string&> onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override { SetFocus(false); }

private:
    void OnTap() override { SetFocus(true); }
    void SetFocus(bool focus);
    void Type(const std::string& text);
    void PressKey(Key key);
    void ShowState();

    std::string _text;
    bool _hasFocus = false;
};

}  // namespace Korvel::UI
