/*
 * Embeds an upgrade menu in a host menu. Each Prepare settles the item group, creates the embedded
 * menu on first use, then shows and fills it or hides it by the player's progress.
 */
#include "economy/upgrades/incremental_extension.h"

#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void IncrementalExtension::Describe(Fields<IncrementalExtension>& fields) {
    fields.Add("items", &IncrementalExtension::items)
        .Add("_set", &IncrementalExtension::_set)
        .Add("active", &IncrementalExtension::active)
        .Add("startLevel", &IncrementalExtension::startLevel)
        .Add("incrementalMenuRes", &IncrementalExtension::incrementalMenuRes);
}

Ref<ItemGroupData> IncrementalExtension::ItemsToSend() {
    // The first group found is kept, with `items` preferred over `_set`; later changes to either
    // field have no effect.
    if (_itemsToSend) return _itemsToSend;
    if (items) return _itemsToSend = items;
    if (_set) {
        _madeItems = ItemGroupData::Create(_set);
        _itemsToSend = Ref(*_madeItems);
    }
    return _itemsToSend;
}

void IncrementalExtension::Prepare(BaseMenu& menu) {
    const Ref<ItemGroupData> group = ItemsToSend();
    if (!group || !incrementalMenuRes) return;
    if (!_incrementalInstance) {
        _incrementalInstance = std::make_unique<Korvel::UI::SubMenuManager<IncrementalMenu>>(incrementalMenuRes, menu);
        // IsReached dereferences this, so it must be set before the check below.
        _menuManager = &FlowController::Of(menu);
    }
    const bool show = active && IsReached();
    _incrementalInstance->SetEnabled(show);
    if (show) _incrementalInstance->Menu()->Prepare(*group);
}

bool IncrementalExtension::IsReached() const {
    int index = 0;
    // The index counts from 0 and `startLevel` from 1: a start level of 3 needs index 2.
    return _menuManager->TryGetLastOpenedLinearIndex(index) && index >= startLevel - 1;
}

}  // namespace Korvel::HyperCasualSetup::UI
