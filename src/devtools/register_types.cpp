#include "devtools/register_types.h"

#include "devtools/debug_menu/debug_menu.h"
#include "devtools/debug_menu/debug_menu_ads_operation.h"
#include "devtools/debug_menu/debug_menu_debugging.h"
#include "devtools/debug_menu/debug_menu_economy.h"
#include "devtools/debug_menu/debug_menu_level_operation.h"
#include "devtools/debug_menu/debug_menu_password_screen.h"
#include "devtools/debug_menu/debug_menu_remote_override.h"
#include "devtools/debug_menu/git_commit_version.h"
#include "devtools/debug_menu/log_viewer.h"
#include "economy/register_types.h"
#include "engine/core/fields/type_registry.h"
#include "kits/register_types.h"

namespace Korvel {
namespace {

void RegisterDebugMenuTypes(TypeRegistry& types) {
    using namespace DebugMenu;
    types.Add<DebugMenu::DebugMenu>("DebugMenu")
        .Add<DebugMenuPasswordScreen>("DebugMenuPasswordScreen")
        .Add<DebugMenuLevelOperation>("DebugMenuLevelOperation")
        .Add<DebugMenuEconomy>("DebugMenuEconomy")
        .Add<DebugMenuAdsOperation>("DebugMenuAdsOperation")
        .Add<DebugMenuDebugging>("DebugMenuDebugging")
        .Add<DebugMenuRemoteOverride>("DebugMenuRemoteOverride")
        .Add<GitCommitVersionData>("GitCommitVersionData")
        .Add<LogViewer>("LogViewer");
}

}  // namespace

void RegisterDevtoolsTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);
    RegisterDebugMenuTypes(types);
}

}  // namespace Korvel
