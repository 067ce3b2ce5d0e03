/*
 * This page lets a tester pick a remote configuration from a server and keeps it across starts.
 * Init loads the stored override if it passes CanLoad. Each opening of the menu empties the
 * dropdown and fetches the key names again; applying one downloads its configuration, checks it
 * and writes it to the preferences. Applying or resetting leaves the values already loaded as they
 * are, so the change takes effect when Init next runs.
 */
#include "devtools/debug_menu/debug_menu_remote_override.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/world.h"
#include "engine/net/http.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "services/remote_values.h"

namespace Korvel::DebugMenu {
namespace {

const std::string OverrideKey(DebugMenuRemoteOverride::save_overridedRemoteSet);

// Returns a view into `text`, which must outlive it; " a b " gives "a b".
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    // Text made of blanks alone ends here; substr would throw if it were given npos as its start.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

void Show(const Ref<UI::Text>& text, bool shown) {
    if (text) text->GetSceneObject().SetActive(shown);
}

}  // namespace

void DebugMenuRemoteOverride::Describe(Fields<DebugMenuRemoteOverride>& fields) {
    fields.Add("dropdown", &DebugMenuRemoteOverride::dropdown)
        .Add("reset", &DebugMenuRemoteOverride::reset)
        .Add("apply", &DebugMenuRemoteOverride::apply)
        .Add("successText", &DebugMenuRemoteOverride::successText)
        .Add("errorText", &DebugMenuRemoteOverride::errorText)
        .Add("serverRemoteTagsAddress", &DebugMenuRemoteOverride::serverRemoteTagsAddress)
        .Add("serverPreAddress", &DebugMenuRemoteOverride::serverPreAddress);
}

void DebugMenuRemoteOverride::Init(DebugMenu& debugMenu) {
    _context = debugMenu.Context();
    if (const Preferences& preferences = World::Get<Preferences>(); preferences.HasKey(OverrideKey)) {
        std::string stored = preferences.GetString(OverrideKey);
        // Checked before loading, so a stored text that does not pass leads to a warning. It is
        // not deleted, so the warning comes back at each Init until the override is reset or
        // replaced.
        if (Services::RemoteValues().CanLoad(stored)) {
            Services::RemoteValues().Load(stored);
            _jsonText = std::move(stored);
        } else {
            Log::Warning("DebugMenuRemoteOverride:: The stored remote override is no configuration; it is ignored.");
        }
    }
    debugMenu.OnMenuOpened += Bind(this, &DebugMenuRemoteOverride::OnMenuOpened);
}

void DebugMenuRemoteOverride::OnMenuOpened() {
    // Emptied before the request, so that names from an earlier opening cannot be applied while
    // the reply is awaited or after it fails.
    dropdown->SetOptions({});
    Show(successText, false);
    Show(errorText, false);
    GetKeys(Bind(this, [this](std::vector<std::string> keys) { dropdown->SetOptions(std::move(keys)); }));
    reset->onClick.Clear();
    reset->onClick += Bind(this, &DebugMenuRemoteOverride::ResetButtonOnClick);
    apply->onClick.Clear();
    apply->onClick += Bind(this, &DebugMenuRemoteOverride::ApplyButtonOnClick);
}

void DebugMenuRemoteOverride::ApplyButtonOnClick() {
    // With no names in the list there is nothing to request, so the failure is shown at once.
    if (dropdown->Options().empty()) return ShowResult(false);
    OverrideServerSet(dropdown->SelectedText(), Bind(this, [this] { ShowResult(true); }),
                      Bind(this, [this] { ShowResult(false); }));
}

void DebugMenuRemoteOverride::ResetButtonOnClick() {
    // Removes the stored text; `_jsonText` and the result texts are not touched.
    World::Get<Preferences>().DeleteKey(OverrideKey);
}

void DebugMenuRemoteOverride::GetKeys(Callback<void(std::vector<std::string>)> getKeyAction) {
    World::Get<Http>().Get(serverRemoteTagsAddress,
                           Bind(this, [getKeyAction = std::move(getKeyAction)](const HttpResponse& response) {
                               // On failure `getKeyAction` is not called, so the dropdown stays
                               // empty, as OnMenuOpened left it.
                               if (!response.Succeeded()) return Log::Warning("There is no remote override key.");
                               getKeyAction(ParseKeys(response.body));
                           }));
}

void DebugMenuRemoteOverride::OverrideServerSet(const std::string& keyName, Callback<void()> onSuccess,
                                                Callback<void()> onFail) {
    // The lambda owns both callbacks, because the reply may come after OverrideServerSet has
    // returned. Each response leads to exactly one of them.
    const auto store = [this, onSuccess = std::move(onSuccess),
                        onFail = std::move(onFail)](const HttpResponse& response) {
        // Tested before anything is written, so a failed request or a body that does not pass
        // keeps the previous override.
        if (!response.Succeeded() || !Services::RemoteValues().CanLoad(response.body)) return onFail();
        _jsonText = response.body;
        World::Get<Preferences>().SetString(OverrideKey, _jsonText);
        onSuccess();
    };
    // The name becomes part of the address, where a space or a slash would otherwise break or
    // change it.
    World::Get<Http>().Get(serverPreAddress + Http::Escape(keyName), Bind(this, store));
}

std::vector<std::string> DebugMenuRemoteOverride::ParseKeys(std::string_view body) {
    std::string bare(body);
    // Brackets and quotes are dropped rather than parsed: ["easy", "hard"] becomes easy, hard and
    // then two keys. A key must therefore hold no comma, quote or bracket of its own.
    std::erase_if(bare, [](char letter) { return letter == '[' || letter == '"' || letter == ']'; });
    std::vector<std::string> keys;
    for (std::size_t start = 0; start <= bare.size();) {
        // The last piece has no comma after it, so npos is cut to the size. For "a,b" the pieces
        // start at 0 and 2, and the next start, 4, is past the size of 3 and ends the loop.
        const std::size_t comma = std::min(bare.find(',', start), bare.size());
        // Empty pieces are skipped, so "a,,b" gives two keys and an empty body gives none. The
        // view points into `bare`, so the key is copied into the result.
        if (const std::string_view key = Trimmed(std::string_view(bare).substr(start, comma - start)); !key.empty()) {
            keys.emplace_back(key);
        }
        start = comma + 1;
    }
    return keys;
}

void DebugMenuRemoteOverride::ShowResult(bool succeeded) {
    Show(successText, succeeded);
    Show(errorText, !succeeded);
}

}  // namespace Korvel::DebugMenu
