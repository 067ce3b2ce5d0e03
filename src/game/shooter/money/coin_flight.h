#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::UI {
class RectTransform;
}

namespace Korvel::Farlisk {

/// Coins that burst out of a point in the world and fly across the screen into the coin balance on show, so that a
/// reward is seen to reach the balance. The coins are copies of `coin`, an image on a screen canvas of its own that is
/// drawn over the heads-up display; the balance is the coin display in view.
class CoinFlight final : public AReusableItem {
public:
    static void Describe(Fields<CoinFlight>& fields);

    /// The coins in the air fly on to the balance.
    void Stop() override {}
    void StopImmediately() override;
    bool IsActive() const override;

    /// Where on the screen the coins are headed: the centre of the coin display in view, if any, in pixels.
    static std::optional<Vector2> BalancePixel();

    Ref<UI::RectTransform> coin;  ///< Copied for each coin, and hidden itself.
    int count = 8;
    float spread = 60;        ///< How far apart the coins burst before they fly, in pixels of the reference screen.
    float burstTime = 0.25f;  ///< Seconds.
    float flightTime = 0.55f;
    float stagger = 0.04f;       ///< Seconds between one coin's start and the next.
    float landingScale = 0.6f;   ///< Of a coin as it reaches the balance.
    float balancePulse = 1.25f;  ///< Of the balance, each time a coin lands.
    bool playOnEnable = false;   ///< Flies again each time the object is shown, as when an animation shows it.
    Ref<AReusableItem> landed;   ///< Played as each coin lands.

protected:
    void OnPlay() override;
    void OnEnable() override;

private:
    void Land(const Ref<Transform>& landedCoin);
    /// The copies, made on the first flight.
    void EnsureCoins();

    std::vector<Ref<Transform>> _coins;
    std::vector<Tween> _tweens;
    Ref<Transform> _balance;
    Vector3 _balanceScale = Vector3::One();
    Tween _pulse;
    int _flying = 0;
};

}  // namespace Korvel::Farlisk
