#pragma once

#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::UI {
class BurstFlight;
}

namespace Korvel::HyperCasualSetup::UI {
class CoinExtension;
}

namespace Korvel::Farlisk {

/// Coins that burst out of a point in the world and fly across the screen into the coin balance in view, so that a
/// reward is seen to reach the balance. While a level runs, the balance in view is its heads-up display's, which
/// punches as each coin lands.
class CoinFlight final : public AReusableItem {
public:
    static void Describe(Fields<CoinFlight>& fields);

    /// The coins in the air fly on to the balance.
    void Stop() override {}
    void StopImmediately() override;
    bool IsActive() const override;

    /// The coin display of the heads-up display of the level that this stands in, if it has one.
    Ref<HyperCasualSetup::UI::CoinExtension> BalanceInView() const;

    Ref<UI::BurstFlight> flight;  ///< On a screen canvas of its own, drawn over the heads-up display.
    bool playOnEnable = false;    ///< Flies again each time the object is shown, as when an animation shows it.

protected:
    void OnPlay() override;
    void OnEnable() override;
};

}  // namespace Korvel::Farlisk
