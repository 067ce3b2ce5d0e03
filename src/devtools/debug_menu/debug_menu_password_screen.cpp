/*
 * A login screen stands before the pages: when the menu opens, either this screen's object or the
 * page content is made active, and the other is switched off. A flag in the progress decides
 * which. The number buttons append text to the input field, and LoginOnClick compares the whole
 * field with the password, then sets the flag and shows the pages on a match.
 */
#include "devtools/debug_menu/debug_menu_password_screen.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "frame/context/a_game_context.h"

namespace Korvel::DebugMenu {

void DebugMenuPasswordScreen::Describe(Fields<DebugMenuPasswordScreen>& fields) {
    fields.Add("password", &DebugMenuPasswordScreen::password)
        .Add("bg", &DebugMenuPasswordScreen::bg)
        .Add("bgTransparency", &DebugMenuPasswordScreen::bgTransparency)
        .Add("content", &DebugMenuPasswordScreen::content)
        .Add("backButton", &DebugMenuPasswordScreen::backButton)
        .Add("numberButtons", &DebugMenuPasswordScreen::numberButtons)
        .Add("loginButton", &DebugMenuPasswordScreen::loginButton)
        .Add("inputField", &DebugMenuPasswordScreen::inputField)
        .Add("errorText", &DebugMenuPasswordScreen::errorText);
}

void DebugMenuPasswordScreen::Init(DebugMenu& debugMenu) {
    _menu = debugMenu;
    debugMenu.OnMenuOpened += Bind(this, &DebugMenuPasswordScreen::OnMenuOpened);
    for (int i = 0; i < std::ssize(numberButtons); ++i) {
        numberButtons[i]->onClick.Clear();
        // `i` is captured by value, so each button keeps its own index after the loop has ended.
        numberButtons[i]->onClick += Bind(this, [this, i] { ButtonOnClick(i); });
    }
    loginButton->onClick += Bind(this, &DebugMenuPasswordScreen::LoginOnClick);
    backButton->onClick += Bind(this, &DebugMenuPasswordScreen::BackButtonOnClick);
    ShowError(false);
}

void DebugMenuPasswordScreen::ButtonOnClick(int index) {
    // The text comes from the label below the button, not from the index, so the order of the list
    // does not affect what is typed: "12" in the field and a label "3" give "123". A button
    // without a label types nothing, and at() throws on an index outside the list.
    const Ref<UI::Text> label = numberButtons.at(index)->GetComponentInChildren<UI::Text>();
    if (label) inputField->SetText(inputField->GetText() + label->GetText());
}

void DebugMenuPasswordScreen::LoginOnClick() {
    if (inputField->GetText() != password) {
        // A wrong entry is wiped, so the next attempt starts from an empty field, with the error
        // shown and the pages still hidden.
        inputField->SetText("");
        ShowError(true);
        return;
    }
    ShowPages();
    ShowError(false);
    HyperCasualSetup::AGameContext& context = *_menu->Context();
    context.GameProgressValue().SetBool(std::string(_loginkey), true);
    // Setting the flag changes the progress; this request gets it into the save, so that the next
    // start finds it.
    context.RequestSave();
}

void DebugMenuPasswordScreen::BackButtonOnClick() {
    _menu->Hide();
}

void DebugMenuPasswordScreen::OnMenuOpened() {
    // Cleared in either case, so an entry from an earlier opening does not remain.
    inputField->SetText("");
    if (_menu->Context()->GameProgressValue().GetBool(std::string(_loginkey))) {
        ShowPages();
        return;
    }
    // ShowPages may have switched this object off at an earlier opening, as when the progress was
    // reset after a login, so it is switched on again here.
    GetSceneObject().SetActive(true);
    content->SetActive(false);
    SetBackgroundAlpha(bgTransparency);
    ShowError(false);
}

void DebugMenuPasswordScreen::ShowPages() {
    GetSceneObject().SetActive(false);
    content->SetActive(true);
    // The background is opaque behind the pages and uses bgTransparency behind the login.
    SetBackgroundAlpha(1);
}

void DebugMenuPasswordScreen::SetBackgroundAlpha(float alpha) {
    if (bg) bg->color.a = alpha;
}

void DebugMenuPasswordScreen::ShowError(bool shown) {
    if (errorText) errorText->GetSceneObject().SetActive(shown);
}

}  // namespace Korvel::DebugMenu
