/*
 * Keeps the list of selected objects and tells an object when it enters or leaves. The list is
 * changed before the object is told, so a callback that asks the manager sees the new state. The
 * manager lives among the player's extras and is replaced through `SetManager`.
 */
#include "idle/taps/selection_manager.h"

#include <algorithm>

#include "idle/taps/base_selectable.h"
#include "level/player/level_player.h"

namespace Korvel::IdleGame {

SelectionManager& SelectionManager::Get(Core::LevelPlayer& player) {
    std::shared_ptr<SelectionManager> manager;
    if (player.TryGetExtra(c_key, manager) && manager) return *manager;
    SetManager(player, std::make_shared<SelectionManager>());
    player.TryGetExtra(c_key, manager);
    return *manager;
}

void SelectionManager::SetManager(Core::LevelPlayer& player, std::shared_ptr<SelectionManager> manager) {
    std::shared_ptr<SelectionManager> before;
    // Clearing the old manager keeps objects from staying marked as selected by a list no longer
    // used. The new `manager` must not be null.
    if (player.TryGetExtra(c_key, before) && before) before->Clear();
    manager->_player = player;
    player.SetExtra(c_key, std::move(manager));
}

Ref<BaseSelectable> SelectionManager::Selection() const {
    for (const Ref<BaseSelectable>& each : _selection) {
        if (each) return each;
    }
    return nullptr;
}

void SelectionManager::SetSelection(const Ref<BaseSelectable>& selectable) {
    // Selecting the object that is selected already still gives it `OnDeselected` and then
    // `OnSelected`.
    Clear();
    if (!selectable) return;
    _selection.push_back(selectable);
    selectable->OnSelected();
}

void SelectionManager::Add(BaseSelectable& selectable) {
    if (Contains(selectable)) return;
    _selection.emplace_back(selectable);
    selectable.OnSelected();
}

void SelectionManager::Remove(BaseSelectable& selectable) {
    if (std::erase(_selection, Ref<BaseSelectable>(selectable)) > 0) selectable.OnDeselected();
}

void SelectionManager::Clear() {
    // The loop runs over a detached list, so a callback may select or remove without disturbing
    // it.
    const std::vector<Ref<BaseSelectable>> selected = std::exchange(_selection, {});
    for (const Ref<BaseSelectable>& each : selected) {
        if (each) each->OnDeselected();
    }
}

bool SelectionManager::Contains(const BaseSelectable& selectable) const {
    return std::ranges::any_of(_selection, [&](const Ref<BaseSelectable>& each) { return each.Get() == &selectable; });
}

}  // namespace Korvel::IdleGame
