#pragma once

#include <string>

#include "frame/items/item_set.h"

namespace Korvel::IdleGame {
class WalletComponent;
}

namespace Korvel::HyperCasualSetup::UI {

/// A balance that game code keeps in its own way.
class IPaymentModule {
public:
    virtual ~IPaymentModule() = default;
    virtual int GetCurrent(AGameContext& context) = 0;
    virtual void Change(AGameContext& context, const std::string& source, int amount) = 0;
};

/// A menu's choice of what it prices against and pays with: the coin balance, one currency item, or a module of the
/// game's own.
struct MenuPaymentModule {
    enum class PaymentType { TotalScore = 0, Currency = 1, Custom = 10 };

    static void Describe(Fields<MenuPaymentModule>& fields);

    /// The spendable balance; coins count whole.
    int GetCurrent(AGameContext& context) const;
    /// Applies a signed amount: negative pays, positive refunds or rewards. A currency goes through `wallet` when there
    /// is one, which then must hold what is paid; without one, as in the main menu, it is taken from the save.
    void Change(AGameContext& context, const Ref<IdleGame::WalletComponent>& wallet, const std::string& source,
                int amount) const;
    /// The same in the player's context.
    void Change(BaseLevelPlayer& player, const Ref<IdleGame::WalletComponent>& wallet, const std::string& source,
                int amount) const;

    PaymentType type = PaymentType::TotalScore;
    ItemPath currency;
    Ref<IPaymentModule> module;

private:
    void ChangeSavedCurrency(AGameContext& context, const std::string& source, int amount) const;
};

}  // namespace Korvel::HyperCasualSetup::UI
