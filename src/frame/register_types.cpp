/*
 * Fills one type registry with the types of the frame, group by group. Most groups have a
 * registration function in their own folder, which is called from here; the types of the menu
 * stack are added directly by a local helper.
 */
#include "frame/register_types.h"

#include "components/register_types.h"
#include "frame/extensions/register_types.h"
#include "frame/flow/register_types.h"
#include "frame/items/register_types.h"
#include "frame/level_components/register_types.h"
#include "frame/menus/list_element.h"
#include "frame/menus/menu_manager.h"
#include "frame/menus/ui_item.h"
#include "frame/overlays/register_types.h"
#include "frame/pages/register_types.h"
#include "frame/touch/register_types.h"
#include "frame/wallet/register_types.h"
#include "frame/widgets/register_types.h"

namespace Korvel {
namespace {

void RegisterMenuStack(TypeRegistry& types) {
    // The string is given separately from the class, and the two can differ: `MenuManager` goes in
    // as "MenuStack". Renaming a class therefore leaves its string unchanged.
    types.Add<UI::MenuManager>("MenuStack")
        .Add<UI::BaseMenu>("BaseMenu")
        .Add<UI::MenuExtension>("MenuExtension")
        .Add<UI::UIStates>("UIStates")
        .Add<UI::UIItem>("UIItem")
        .Add<UI::ListElement>("ListElement");
}

}  // namespace

void RegisterFrameTypes(TypeRegistry& types) {
    RegisterComponentTypes(types);
    UI::RegisterWidgetTypes(types);
    UI::RegisterTouchTypes(types);
    UI::RegisterPageTypes(types);
    UI::RegisterOverlayTypes(types);
    RegisterMenuStack(types);
    HyperCasualSetup::RegisterFlowTypes(types);
    HyperCasualSetup::RegisterItemTypes(types);
    HyperCasualSetup::RegisterFrameComponentTypes(types);
    IdleGame::RegisterWalletTypes(types);
    HyperCasualSetup::RegisterMenuExtensionTypes(types);
}

}  // namespace Korvel
