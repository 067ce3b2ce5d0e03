#pragma once

#include "devtools/debug_menu/debug_menu.h"

namespace Korvel::UI {
class Dropdown;
}

namespace Korvel::DebugMenu {

/// Replaces the remote configuration with one fetched from a configuration server, from the next start-up on and until
/// it is reset. The server lists the names of its configurations, and serves each under a common prefix.
class DebugMenuRemoteOverride final : public Component, public IDebugMenuExtension {
public:
    /// The preference that holds the overriding configuration, as JSON.
    static constexpr std::string_view save_overridedRemoteSet = "save_overridedRemoteSet";

    static void Describe(Fields<DebugMenuRemoteOverride>& fields);

    /// Puts a stored override in force; one that isn't a configuration is left alone.
    void Init(DebugMenu& debugMenu) override;
    /// Stores the chosen configuration.
    void ApplyButtonOnClick();
    /// The override ends with the next start-up.
    void ResetButtonOnClick();
    /// Fetches the names of the server's configurations.
    void GetKeys(Callback<void(std::vector<std::string>)> getKeyAction);
    /// Fetches the configuration of that name, and stores it if it is one.
    void OverrideServerSet(const std::string& keyName, Callback<void()> onSuccess, Callback<void()> onFail);

    /// The names of the configurations in a list as the server sends it: `["easy", "hard"]`.
    static std::vector<std::string> ParseKeys(std::string_view body);

    Ref<UI::Dropdown> dropdown;
    Ref<UI::Button> reset;
    Ref<UI::Button> apply;
    Ref<UI::Text> successText;
    Ref<UI::Text> errorText;
    std::string serverRemoteTagsAddress;  ///< Where the list of names is.
    std::string serverPreAddress;         ///< What goes before a name to make the address of its configuration.

private:
    void OnMenuOpened();
    void ShowResult(bool succeeded);

    Ref<HyperCasualSetup::AGameContext> _context;
    std::string _jsonText;  ///< The configuration last stored or put in force.
};

}  // namespace Korvel::DebugMenu
