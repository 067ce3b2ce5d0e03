/*
 * Lists upgrades as buttons and sells them one level at a time. Prepare selects the items and
 * stores each path at the position that its button's tag holds, so a click leads back to its item.
 * An item's level is its saved quantity, from which cost, text and button state are derived on
 * every redraw. A click pays or shows an ad according to the drawn state, and both ways end in
 * IncrementItemDirect, which raises the level, redraws and notifies listeners.
 */
#include "economy/upgrades/incremental_menu.h"

#include "economy/helpers/total_score_helper.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_selector.h"
#include "frame/screens/level_actions.h"
#include "frame/wallet/ui_money_extension.h"

namespace Korvel::HyperCasualSetup::UI {

void IncrementalMenu::Describe(Fields<IncrementalMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("closeButton", &IncrementalMenu::closeButton)
        .Add("buttons", &IncrementalMenu::buttons)
        .Add("maxLevels", &IncrementalMenu::maxLevels)
        .Add("itemCount", &IncrementalMenu::itemCount)
        .Add("levelPrefix", &IncrementalMenu::levelPrefix)
        .Add("paymentModule", &IncrementalMenu::paymentModule);
}

int IncrementalMenu::GetIncrementalLevel(AGameContext& context, const ItemPath& itemPath) {
    // The level is the number of copies held in the progress data, so no separate level is stored.
    return context.GameProgressValue().GetQuantityItemSet(*itemPath.set)[itemPath.id];
}

void IncrementalMenu::IncreaseItemLevel(AGameContext& context, const ItemPath& itemPath) {
    context.GameProgressValue().GetQuantityItemSet(*itemPath.set).AddItem(itemPath.id, 1);
    context.RequestSave();
}

Ref<AGameContext> IncrementalMenu::Context() const {
    // A running level's context takes precedence; the controller's serves when the menu opens
    // without one.
    if (_levelPlayer) return _levelPlayer->Context();
    return _manager ? _manager->Context() : nullptr;
}

void IncrementalMenu::Prepare(ItemGroupData& itemSet) {
    _manager = &FlowController::Of(*this);
    _levelPlayer = _manager->CurrentPlayer();
    _itemData = itemSet;
    if (closeButton) closeButton->onClick.SubscribeOnce(Bind(this, &IncrementalMenu::FireHandleClose));

    _paths.clear();
    ItemSelector selector = itemSet.NewItemSelector(*Context(), -1);
    // With 5 items available and an `itemCount` of 3, three buttons appear; a negative `itemCount`
    // gives none.
    const int count = std::max(0, std::min(selector.AvailableCount(), itemCount));
    buttons.SetCount(count);
    for (int i = 0; i < count; ++i) {
        _paths.push_back(selector.Select(-1));
        Korvel::UI::UIItem& button = *buttons[i];
        // The tag is the index into `_paths`, which grows in step with this loop.
        // RefreshButtonVisual relies on both, so it comes last.
        button.tag = i;
        button.SetText(2, _paths.back().GetItem().name);
        if (!button.buttons.empty()) {
            button.buttons[0].OnClick.SubscribeOnce(Bind(this, &IncrementalMenu::IncrementButtonClick));
        }
        if (const Ref<Image> image = button.TryGetImage(0)) image->sprite = _paths.back().GetItem().sprite;
        RefreshButtonVisual(i);
    }
}

const ItemPath& IncrementalMenu::GetItemPath(int id) const {
    if (id < 0 || id >= std::ssize(_paths)) throw std::out_of_range("The menu shows no upgrade at that position.");
    return _paths[id];
}

void IncrementalMenu::RefreshButtonVisual(int index) {
    Korvel::UI::UIItem& button = *buttons[index];
    const ItemPath& path = GetItemPath(button.tag);
    const int level = GetIncrementalLevel(*Context(), path);
    // Shown counting from 1: a quantity of 0 reads as level 1. The wider type keeps the addition
    // from overflowing at the largest `int`.
    button.SetText(0, levelPrefix + std::to_string(static_cast<long long>(level) + 1));
    button.SetText(1, std::to_string(path.GetItem().GetCost(level)));
    button.SetState(StateFor(index, path, level));
}

int IncrementalMenu::StateFor(int index, const ItemPath& path, int level) {
    // The limit comes before the price, so a maxed upgrade is never offered. With a limit of 10, a
    // quantity of 9 can still be bought and 10 cannot. `maxLevels` needs an entry for each shown
    // button, as `at` throws when one is missing.
    if (level >= maxLevels.at(index)) return Maxed;
    // An exact balance is enough: 50 buys a cost of 50, while 49 falls through to the ad handler,
    // if there is one.
    if (paymentModule.GetCurrent(*Context()) >= path.GetItem().GetCost(level)) return Affordable;
    return _addHandler && _addHandler->ShouldOfferAdd(*this, path, level) ? OfferAd : TooExpensive;
}

void IncrementalMenu::IncrementButtonClick(Korvel::UI::UIItem& button, int /*buttonIndex*/) {
    // A copy, because GetItemPath returns a reference into `_paths`, which Prepare clears; a
    // listener called during the payment could trigger that.
    const ItemPath path = GetItemPath(button.tag);
    const int level = GetIncrementalLevel(*Context(), path);
    switch (button.CurrentState()) {
        case Affordable:
            // The balance may have changed since the button was drawn.
            if (paymentModule.GetCurrent(*Context()) < path.GetItem().GetCost(level))
                return RefreshButtonVisual(button.tag);
            // `level` was read before the increase, so the charge matches the price of the step
            // being bought.
            Pay(path, level);
            return IncrementItemDirect(button);
        case OfferAd:
            if (!_addHandler) return;
            SetInteractable(false);
            // The menu unlocks whether or not the ad was granted. The button is held as a
            // reference and checked, since it may be gone by then. A granted ad raises the level
            // without calling Pay.
            _addHandler->ShowAdd(*this, path, level, Bind(this, [this, item = Ref(button)](bool granted) {
                SetInteractable(true);
                if (granted && item) IncrementItemDirect(*item);
            }));
            return;
        default: return;
    }
}

void IncrementalMenu::Pay(const ItemPath& path, int level) {
    // Without a level the wallet stays empty and is passed on that way.
    Ref<IdleGame::WalletComponent> wallet;
    if (_levelPlayer) IdleGame::UI::UIMoneyExtension::TryGetMainWallet(*_levelPlayer, wallet);
    // The change is signed: a cost of 50 is passed as -50.
    paymentModule.Change(*Context(), wallet, "incremental-" + path.GetItem().name, -path.GetItem().GetCost(level));
    if (_levelPlayer) HyperCasualComponents::Helpers::TotalScoreHelper::RefreshScoreListeners(*_levelPlayer);
}

void IncrementalMenu::IncrementItemDirect(Korvel::UI::UIItem& button) {
    const int index = button.tag;
    // The level rises before the redraw, so that the buttons show the new level and its next cost.
    IncreaseItemLevel(*Context(), GetItemPath(index));
    if (button.animator && !button.extraAnims.empty()) button.PlayExtraAnim(0, 0);
    if (const Ref<AReusableItem> effect = button.TryGetEffect(0)) effect->Play();
    // All buttons share one balance, so each may change state. With 100 and two upgrades at 60,
    // buying one leaves 40 and the other is no longer affordable.
    for (int i = 0; i < buttons.Count(); ++i) RefreshButtonVisual(i);
    // Listeners come after the redraw and so find the menu already up to date.
    onIncrementalUpdate(index);
    if (_levelPlayer) IncrementalListeners::FireIncrementalActions(*_levelPlayer, *this, index);
}

void IncrementalListeners::Register(Core::LevelPlayer& levelPlayer, const Handler& handler) {
    // Handlers are stored on the level player under the key that FireIncrementalActions looks up,
    // so they belong to that one level.
    AddLevelAction(levelPlayer, incremental_actions_key, handler);
}

void IncrementalListeners::FireIncrementalActions(Core::LevelPlayer& levelPlayer, IncrementalMenu& menu,
                                                  int incrementalIndex) {
    Event<IncrementalMenu&, int> actions;
    // A level on which nobody registered has no such entry, and nothing is called.
    if (levelPlayer.TryGetExtra(incremental_actions_key, actions)) actions(menu, incrementalIndex);
}

}  // namespace Korvel::HyperCasualSetup::UI
