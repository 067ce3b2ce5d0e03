/*
 * Holds the currency amounts of a wallet and keeps a persistent one in step with the save. Nearly
 * all reads and changes go through `Values`, which initializes on first use and rereads the save
 * after that. Successful changes end in `AmountChanged`, which writes the save and then notifies
 * listeners. The wallet needs a level player, given by `Create` or found among its parents,
 * because the save is reached through that player's context.
 */
#include "frame/wallet/wallet_component.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/physics/collider_base.h"
#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::IdleGame {

void WalletComponent::Describe(Fields<WalletComponent>& fields) {
    fields.Add("persistent", &WalletComponent::persistent).Add("moneyUnits", &WalletComponent::moneyUnits);
}

WalletComponent& WalletComponent::Create(HyperCasualSetup::BaseLevelPlayer& player, SceneObject& object,
                                         const Ref<HyperCasualSetup::ItemSet>& moneyUnits, bool persistent) {
    return object.AddComponent<WalletComponent>([&](WalletComponent& wallet) {
        wallet._player = player;
        wallet.moneyUnits = moneyUnits;
        wallet.persistent = persistent;
    });
}

bool WalletComponent::TryGet(const ColliderBase& collider, Ref<WalletComponent>& wallet) {
    wallet = collider.GetSceneObject().HasTag(c_tag) ? collider.GetComponent<WalletComponent>() : nullptr;
    return bool(wallet);
}

void WalletComponent::OnCreate() {
    // `TryGet` looks for the component only on objects with this tag.
    GetSceneObject().SetTag(std::string(c_tag));
}

void WalletComponent::OnStart() {
    // Amounts may be asked for before this runs, since `Values` initializes too.
    EnsureInitialization();
}

WalletComponent& WalletComponent::EnsureInitialization() {
    // The player comes before the amounts, as a persistent wallet reads them through its context.
    if (!_player) _player = GetComponentInParent<HyperCasualSetup::BaseLevelPlayer>();
    if (!_player) {
        throw InvalidOperation(fmt::format("Instances of {} must be instantiated under a {}.",
                                           TypeName(typeid(WalletComponent)),
                                           TypeName(typeid(HyperCasualSetup::BaseLevelPlayer))));
    }
    if (!_values) {
        _values.emplace(moneyUnits);
        if (persistent) _values->UpdateFromItemSet(*_player->Context());
    }
    return *this;
}

WalletComponent::ItemCluster& WalletComponent::Values() {
    // A first use has just read the save in `EnsureInitialization`, so it isn't read twice.
    const bool fresh = !_values;
    EnsureInitialization();
    if (!fresh) Reload();
    return *_values;
}

void WalletComponent::Reload() {
    // Say the wallet last read 50 and a reward has since raised the save to 80. Paying 10 must
    // start from 80 and write 70; from the old 50 it would write 40 and lose the reward.
    if (persistent) _values->UpdateFromItemSet(*_player->Context());
}

const std::vector<WalletComponent::ItemContent>& WalletComponent::Items() {
    // The reference is to the wallet's own list, which later calls refresh or change; copy it to
    // keep a snapshot.
    return Values().Items();
}

bool WalletComponent::HasCollider(const ColliderBase& collider) const {
    return &collider.GetSceneObject() == &GetSceneObject();
}

bool WalletComponent::HasEnough(const ItemCluster& amounts, bool& typeMismatch) {
    return Values().Contains(amounts, typeMismatch);
}

bool WalletComponent::HasEnough(ItemContent item) {
    return Values().Contains(item);
}

int WalletComponent::GetAmount(int currencyId) {
    return Values().GetCount(currencyId);
}

void WalletComponent::Add(const ItemCluster& amounts, bool& typeMismatch) {
    Values().Add(amounts, typeMismatch);
    AmountChanged();
}

bool WalletComponent::TryRemove(const ItemCluster& amounts, bool& typeMismatch) {
    // A refused payment neither saves nor notifies.
    if (!Values().TryRemove(amounts, typeMismatch)) return false;
    AmountChanged();
    return true;
}

bool WalletComponent::TryRemove(ItemContent item) {
    if (!Values().TryRemove(item)) return false;
    AmountChanged();
    return true;
}

void WalletComponent::Change(ItemContent item, const std::string& source) {
    if (item.count == 0) return;
    if (item.count > 0) {
        // The count is negated as a double, because the lowest int has no positive counterpart. A
        // payment that isn't covered leaves before the notification and the event.
        Values().Add(item.id, item.count);
    } else if (!Values().TryRemove(item.id, Math::ToInt(-static_cast<double>(item.count)))) {
        return;
    }
    AmountChanged();
    if (persistent && !source.empty()) {
        HyperCasualSetup::AGameProgress::FireMoneyEvent(*_player->Context(), static_cast<float>(item.count), source);
    }
}

// The save is written before `onChange` fires, and that order matters: a listener that calls
// `Items` makes a persistent wallet reread the save, which would bring back the old amounts if
// they were still there.
void WalletComponent::AmountChanged() {
    if (persistent) {
        HyperCasualSetup::AGameContext& context = *_player->Context();
        HyperCasualSetup::QuantityItemSetData& saved = context.GameProgressValue().GetQuantityItemSet(*moneyUnits);
        // `AddItem` adds to what is there, so without clearing, a saved 50 and a new 70 would
        // become 120.
        saved.Clear();
        for (const auto [id, count] : _values->Items()) saved.AddItem(id, count);
        context.RequestSave();
    }
    onChange(*this);
}

}  // namespace Korvel::IdleGame
