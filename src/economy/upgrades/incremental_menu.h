#pragma once

#include <string>
#include <vector>

#include "frame/items/item_group_data.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"
#include "frame/wallet/menu_payment_module.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI {

/// Sells repeatable upgrades. Each is an item of a stackable set, whose saved quantity is its level; a purchase pays
/// the cost at the current level and adds one. After each one it tells its own listeners and the level's.
///
/// Each button is a `UIItem`: text 0 the level, text 1 the cost, text 2 the name, image 0 the sprite, button 0 buys,
/// effect 0 and extra animation 0 play on a purchase, and its `tag` is its position. Its state says what a click does.
class IncrementalMenu : public BaseMenu {
public:
    enum ButtonState { Affordable = 0, TooExpensive = 1, Maxed = 2, OfferAd = 3 };

    /// Decides when a rewarded ad may grant an upgrade that the player can't pay for.
    class IAddHandler {
    public:
        virtual ~IAddHandler() = default;
        virtual bool ShouldOfferAdd(IncrementalMenu& menu, const ItemPath& itemPath, int level) = 0;
        /// Calls `result` with true when the upgrade is to be granted.
        virtual void ShowAdd(IncrementalMenu& menu, const ItemPath& itemPath, int level,
                             Callback<void(bool)> result) = 0;
    };

    static void Describe(Fields<IncrementalMenu>& fields);

    static int GetIncrementalLevel(AGameContext& context, const ItemPath& itemPath);
    static void IncreaseItemLevel(AGameContext& context, const ItemPath& itemPath);

    using BaseMenu::Prepare;
    /// Shows the first `itemCount` upgrades of the group. The menu must be the flow controller's; the caller opens it.
    void Prepare(ItemGroupData& itemSet);

    /// Throws for a position that isn't shown.
    const ItemPath& GetItemPath(int id) const;
    void RefreshButtonVisual(int index);
    void IncrementButtonClick(Korvel::UI::UIItem& button, int buttonIndex);
    /// Grants a level without paying, and tells the listeners.
    void IncrementItemDirect(Korvel::UI::UIItem& button);
    void FireHandleClose() { handleClose(*this); }

    const Ref<IAddHandler>& AddHandler() const { return _addHandler; }
    void SetAddHandler(Ref<IAddHandler> handler) { _addHandler = std::move(handler); }
    /// Absent outside a level.
    const Ref<BaseLevelPlayer>& LevelPlayer() const { return _levelPlayer; }
    Ref<AGameContext> Context() const;

    Ref<Button> closeButton;
    Korvel::UI::UICollection<Korvel::UI::UIItem> buttons;
    std::vector<int> maxLevels;  ///< The highest level for each position.
    int itemCount = 3;
    std::string levelPrefix = "Level ";
    MenuPaymentModule paymentModule;

    Event<int> onIncrementalUpdate;  ///< With the position.
    Event<IncrementalMenu&> handleClose;

private:
    void Pay(const ItemPath& path, int level);
    int StateFor(int index, const ItemPath& path, int level);

    std::vector<ItemPath> _paths;
    Ref<FlowController> _manager;
    Ref<ItemGroupData> _itemData;
    Ref<IAddHandler> _addHandler;
    Ref<BaseLevelPlayer> _levelPlayer;
};

/// The level's listeners to every purchase of an upgrade menu. They go with the level.
class IncrementalListeners {
public:
    static constexpr std::string_view incremental_actions_key = "incremental_actions";

    using Handler = Callback<void(IncrementalMenu&, int)>;

    /// A handler registered twice is called twice.
    static void Register(Core::LevelPlayer& levelPlayer, const Handler& handler);
    static void FireIncrementalActions(Core::LevelPlayer& levelPlayer, IncrementalMenu& menu, int incrementalIndex);
};

}  // namespace Korvel::HyperCasualSetup::UI
