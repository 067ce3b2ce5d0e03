#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "frame/items/item_cluster.h"

namespace Korvel {
class ColliderBase;
}

namespace Korvel::IdleGame {

/// Amounts of the currencies of one item set, held by a scene object inside a level. A persistent wallet is the
/// player's purse: it mirrors its whole content into the save after every change, and reports what it earns and spends.
class WalletComponent : public Behaviour {
public:
    using ItemCluster = HyperCasualSetup::ItemCluster;
    using ItemContent = ItemCluster::ItemContent;

    /// Every wallet's object carries it, so that contacts can tell a wallet quickly.
    static constexpr std::string_view c_tag = "WalletComponent";

    static void Describe(Fields<WalletComponent>& fields);

    static WalletComponent& Create(HyperCasualSetup::BaseLevelPlayer& player, SceneObject& object,
                                   const Ref<HyperCasualSetup::ItemSet>& moneyUnits, bool persistent);
    /// False for an object without the tag, even if it has a wallet.
    static bool TryGet(const ColliderBase& collider, Ref<WalletComponent>& wallet);

    /// Finds its level and reads the amounts, once. Throws outside a level player.
    WalletComponent& EnsureInitialization();
    bool Initialized() const { return _values.has_value(); }
    const Ref<HyperCasualSetup::ItemSet>& CurrencySet() const { return moneyUnits; }
    const std::vector<ItemContent>& Items();

    bool HasCollider(const ColliderBase& collider) const;
    /// False, with `typeMismatch`, for amounts of another set.
    bool HasEnough(const ItemCluster& amounts, bool& typeMismatch);
    bool HasEnough(ItemContent item);
    int GetAmount(int currencyId);

    /// Amounts of another set add nothing, but still notify.
    void Add(const ItemCluster& amounts, bool& typeMismatch);
    /// Takes all or nothing.
    bool TryRemove(const ItemCluster& amounts, bool& typeMismatch);
    bool TryRemove(ItemContent item);
    /// Applies a signed amount; a payment that the wallet can't cover changes nothing. A persistent wallet reports
    /// the change under `source`, unless that is empty.
    void Change(ItemContent item, const std::string& source);

    bool persistent = false;
    Ref<HyperCasualSetup::ItemSet> moneyUnits;
    Event<WalletComponent&> onChange;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    ItemCluster& Values();
    /// Amounts granted elsewhere since the last read are not to be lost by the next write.
    void Reload();
    void AmountChanged();

    std::optional<ItemCluster> _values;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
};

}  // namespace Korvel::IdleGame
