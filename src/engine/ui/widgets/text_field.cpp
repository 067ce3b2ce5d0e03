/*
 * Listens to the text, key and press events of the whole program and acts on text and keys only
 * while it has the focus. Edits go through SetText, which ignores equal text, refreshes the label
 * and placeholder and then raises the event.
 */
#include "engine/ui/widgets/text_field.h"

#include "engine/core/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"

namespace Korvel::UI {
namespace {

std::string WithoutLastCharacter(std::string text) {
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. For "é", C3 A9,
    // the loop drops A9 and the next step drops C3.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
    fields.Base<Control>()
        .Add("_text", &TextField::_text)
        .Add("label", &TextField::label)
        .Add("placeholder", &TextField::placeholder);
}

void TextField::OnCreate() {
    Input& input = World::Get<Input>();
    input.onText += Bind(this, &TextField::Type);
    input.onKeyDown += Bind(this, &TextField::PressKey);
    // Any press takes the focus, even one on this field; the tap that completes it gives the focus
    // back.
    World::Get<EventSystem>().onPress += Bind(this, [this] { SetFocus(false); });
}

void TextField::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    ShowState();
    onValueChanged(text);
}

void TextField::SetFocus(bool focus) {
    if (std::exchange(_hasFocus, focus) != focus) ShowState();
}

void TextField::Type(const std::string& text) {
    if (_hasFocus) SetText(_text + text);
}

void TextField::PressKey(Key key) {
    if (!_hasFocus) return;
    // On empty text the result is equal, so no event is raised.
    if (key == Key::Backspace) SetText(WithoutLastCharacter(_text));
    if (key == Key::Enter || key == Key::Escape) SetFocus(false);
}

void TextField::ShowState() {
    if (label) label->SetText(_hasFocus ? _text + "|" : _text);
    if (placeholder) placeholder->SetActive(_text.empty() && !_hasFocus);
}

}  // namespace Korvel::UI
