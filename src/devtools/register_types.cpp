/*
 * Enters the types of the developer tools in the type registry, each under a text name.
 * RegisterDevtoolsTypes is the entry point: it first has the economy and kit types registered,
 * then adds those of the debug menu and the harnesses through the two local functions. A new
 * debug-menu or harness type goes into one of their two chains.
 */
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
#include "devtools/harness/camera_group_algorithm_test.h"
#include "devtools/harness/fps_scrambler.h"
#include "devtools/harness/rotation_test.h"
#include "devtools/harness/shader_test.h"
#include "devtools/harness/skinned_procedural_test_driver.h"
#include "devtools/harness/start_menu_test_component.h"
#include "devtools/harness/trigger_reporter.h"
#include "devtools/harness/unmanaged_dictionary_tests.h"
#include "devtools/utilities/placeholders.h"
#include "economy/register_types.h"
#include "engine/core/fields/type_registry.h"
#include "kits/register_types.h"

namespace Korvel {
namespace {

void RegisterDebugMenuTypes(TypeRegistry& types) {
    using namespace DebugMenu;
    // Spelled out in full because, after the using directive, plain DebugMenu could mean either
    // the namespace or the class inside it.
    types.Add<Korvel::DebugMenu::DebugMenu>("DebugMenu")
        .Add<DebugMenuPasswordScreen>("DebugMenuPasswordScreen")
        .Add<DebugMenuLevelOperation>("DebugMenuLevelOperation")
        .Add<DebugMenuEconomy>("DebugMenuEconomy")
        .Add<DebugMenuAdsOperation>("DebugMenuAdsOperation")
        .Add<DebugMenuDebugging>("DebugMenuDebugging")
        .Add<DebugMenuRemoteOverride>("DebugMenuRemoteOverride")
        .Add<GitCommitVersionData>("GitCommitVersionData")
        .Add<LogViewer>("LogViewer");
}

void RegisterHarnessTypes(TypeRegistry& types) {
    // The names leave out namespaces and outer classes, as with TriggerSniffer, so a new type
    // needs a name that differs from those already used. StartMenuTestComponent is the definition
    // alias around StartMenuTestComponentData, not the data class itself.
    types.Add<Test::UnmanagedDictionaryTests>("UnmanagedDictionaryTests")
        .Add<Test::CameraGroupAlgorithmTest>("CameraGroupAlgorithmTest")
        .Add<StateMachineAI::TriggerReporter>("TriggerReporter")
        .Add<StateMachineAI::TriggerReporter::TriggerSniffer>("TriggerSniffer")
        .Add<Test::StartMenuTestComponent>("StartMenuTestComponent")
        .Add<RotationTest>("RotationTest")
        .Add<SkinnedProceduralTestDriver>("SkinnedProceduralTestDriver")
        .Add<ShaderTest>("ShaderTest")
        .Add<Test::FPSScrambler>("FPSScrambler")
        .Add<MoneyIncrementModule>("MoneyIncrementModule");
}

}  // namespace

void RegisterDevtoolsTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);
    RegisterDebugMenuTypes(types);
    RegisterHarnessTypes(types);
}

}  // namespace Korvel
