#pragma once

#include "devtools/debug_menu/debug_menu.h"

namespace Korvel::UI {
class Image;
class TextField;
}  // namespace Korvel::UI

namespace Korvel::DebugMenu {

/// Asks for a number before it shows the pages, once for each save: after a login the progress remembers it, until the
/// progress is reset.
class DebugMenuPasswordScreen final : public Component, public IDebugMenuExtension {
public:
    static constexpr std::string_view _loginkey = "debug_menu_logged";

    static void Describe(Fields<DebugMenuPasswordScreen>& fields);

    void Init(DebugMenu& debugMenu) override;
    /// Types the label of that number button.
    void ButtonOnClick(int index);
    void LoginOnClick();
    void BackButtonOnClick();

    std::string password;  ///< Compared exactly.
    Ref<UI::Image> bg;
    float bgTransparency = 0.5f;  ///< The background's alpha while the password is asked.
    Ref<SceneObject> content;     ///< Holds the pages.
    Ref<UI::Button> backButton;
    std::vector<Ref<UI::Button>> numberButtons;  ///< Each types the text of its label.
    Ref<UI::Button> loginButton;
    Ref<UI::TextField> inputField;
    Ref<UI::Text> errorText;

private:
    void OnMenuOpened();
    void ShowPages();
    void SetBackgroundAlpha(float alpha);
    void ShowError(bool shown);

    Ref<DebugMenu> _menu;
};

}  // namespace Korvel::DebugMenu
