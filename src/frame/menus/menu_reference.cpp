/*
 * Makes a menu from its template when `InstanceSafe` or `EnsureInit` first asks for it, and gives
 * out that same copy for as long as it exists.
 */
#include "frame/menus/menu_reference.h"

#include "engine/core/fields/text_node.h"

namespace Korvel::UI {

void MenuReference::Describe(Fields<MenuReference>& fields) {
    fields.Add("menuRes", &MenuReference::menuRes).ReadWith([](MenuReference& reference, const TextNode& text) {
        text.Read(reference.menuRes);
    });
}

void MenuReference::EnsureInit() {
    if (!_instance && menuRes) _instance = Instantiate(menuRes);
}

const Ref<BaseMenu>& MenuReference::InstanceSafe() {
    EnsureInit();
    return _instance;
}

}  // namespace Korvel::UI
