/*
 * Sends a burst of coins from this object's place in the world to the coin balance on the screen.
 * `OnPlay` projects the position through the main camera, and `BalanceInView` finds the target by
 * going from the enclosing level to the display its flow currently shows. Without a flight, a
 * camera or a balance, nothing flies.
 */
#include "game/shooter/money/coin_flight.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "frame/context/a_game_context.h"
#include "frame/extensions/coin_extension.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"
#include "frame/screens/game_hud.h"
#include "frame/widgets/burst_flight.h"

namespace Korvel::Farlisk {

void CoinFlight::Describe(Fields<CoinFlight>& fields) {
    fields.Add("flight", &CoinFlight::flight).Add("playOnEnable", &CoinFlight::playOnEnable);
}

Ref<HyperCasualSetup::UI::CoinExtension> CoinFlight::BalanceInView() const {
    const auto level = GetComponentInParent<HyperCasualSetup::BaseLevelPlayer>();
    const auto context = level ? level->Context() : nullptr;
    const auto flow = context ? context->GetMenuManager() : nullptr;
    const auto hud = flow ? flow->CurrentHud() : nullptr;
    return hud ? hud->GetExtension<HyperCasualSetup::UI::CoinExtension>() : nullptr;
}

void CoinFlight::OnEnable() {
    if (playOnEnable) Play();
}

void CoinFlight::OnPlay() {
    const Ref<Camera> camera = Camera::Main();
    // Looked up anew for each flight and not stored, so a display that has been replaced since the
    // last flight is not aimed at.
    const Ref<HyperCasualSetup::UI::CoinExtension> balance = BalanceInView();
    if (!flight || !camera || !balance) return;
    const Vector2 start = camera->WorldToScreenPoint(GetTransform().Position()).XY();
    flight->Fly(start, balance->GetComponent<UI::RectTransform>(), balance->punch);
}

void CoinFlight::StopImmediately() {
    if (flight) flight->Stop();
}

bool CoinFlight::IsActive() const {
    return flight && flight->IsFlying();
}

}  // namespace Korvel::Farlisk
