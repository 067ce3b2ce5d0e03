#pragma once

#include <memory>

#include "economy/upgrades/incremental_menu.h"
#include "frame/menus/sub_menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

/// Shows an upgrade menu inside another menu, once the player has reached `startLevel`.
class IncrementalExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static void Describe(Fields<IncrementalExtension>& fields);

    void Prepare(BaseMenu& menu) override;
    /// Absent until the first preparation that has items and a menu template.
    Korvel::UI::SubMenuManager<IncrementalMenu>* IncrementalMenuInstance() const { return _incrementalInstance.get(); }

    Ref<ItemGroupData> items;
    Ref<ItemSet> _set;  ///< Deals out the whole set when there are no `items`.
    bool active = false;
    int startLevel = 0;  ///< Counted from 1.
    Ref<IncrementalMenu> incrementalMenuRes;

private:
    Ref<ItemGroupData> ItemsToSend();
    bool IsReached() const;

    std::unique_ptr<Korvel::UI::SubMenuManager<IncrementalMenu>> _incrementalInstance;
    Ref<FlowController> _menuManager;
    std::shared_ptr<ItemGroupData> _madeItems;
    Ref<ItemGroupData> _itemsToSend;
};

}  // namespace Korvel::HyperCasualSetup::UI
