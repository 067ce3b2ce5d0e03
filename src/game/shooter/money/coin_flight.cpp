#include "game/shooter/money/coin_flight.h"

#include <cmath>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/extensions/coin_extension.h"

namespace Korvel::Farlisk {
namespace {

constexpr float GoldenAngle = 2.39996323f;
constexpr float GoldenFraction = 0.618034f;
constexpr float PulseSeconds = 0.2f;

/// Where coin `index` of a burst heads first: spread evenly round the start, at mixed distances, and a little upward.
Vector2 BurstOffset(int index, float spread) {
    const float angle = static_cast<float>(index) * GoldenAngle;
    const float fraction = std::fmod(static_cast<float>(index) * GoldenFraction, 1.0f);
    const float distance = spread * (0.55f + 0.45f * fraction);
    return Vector2(std::cos(angle), std::sin(angle) + 0.4f) * distance;
}

Ref<Transform> BalanceTransform() {
    const Ref<HyperCasualSetup::UI::CoinExtension> balance =
        Scene::FindComponent<HyperCasualSetup::UI::CoinExtension>();
    return balance ? Ref<Transform>(balance->GetTransform()) : nullptr;
}

}  // namespace

void CoinFlight::Describe(Fields<CoinFlight>& fields) {
    fields.Base<AReusableItem>()
        .Add("coin", &CoinFlight::coin)
        .Add("count", &CoinFlight::count)
        .Add("spread", &CoinFlight::spread)
        .Add("burstTime", &CoinFlight::burstTime)
        .Add("flightTime", &CoinFlight::flightTime)
        .Add("stagger", &CoinFlight::stagger)
        .Add("landingScale", &CoinFlight::landingScale)
        .Add("balancePulse", &CoinFlight::balancePulse)
        .Add("playOnEnable", &CoinFlight::playOnEnable)
        .Add("landed", &CoinFlight::landed);
}

std::optional<Vector2> CoinFlight::BalancePixel() {
    const Ref<Transform> balance = BalanceTransform();
    const Ref<UI::RectTransform> rect = balance ? balance->GetComponent<UI::RectTransform>() : nullptr;
    const Ref<UI::Canvas> canvas = rect ? UI::Canvas::Above(*rect) : nullptr;
    if (!canvas) return std::nullopt;
    return canvas->LocalToScreen(*balance, rect->GetRect().Center());
}

void CoinFlight::OnEnable() {
    if (playOnEnable) Play();
}

void CoinFlight::OnPlay() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Vector2> target = BalancePixel();
    const Ref<UI::Canvas> canvas = coin ? UI::Canvas::Above(*coin) : nullptr;
    if (!camera || !target || !canvas) return;
    if (const Ref<Transform> balance = BalanceTransform(); balance != _balance) {
        _balance = balance;
        _balanceScale = balance->LocalScale();
    }
    EnsureCoins();
    StopImmediately();

    // A screen canvas's world is the screen's pixels.
    const Vector2 start = camera->WorldToScreenPoint(GetTransform().Position()).XY();
    const float scale = canvas->ScaleFactor();
    for (int index = 0; index < static_cast<int>(_coins.size()); ++index) {
        const Ref<Transform>& flier = _coins[static_cast<std::size_t>(index)];
        const Vector3 restScale = coin->GetTransform().LocalScale();
        flier->SetPosition(Vector3(start));
        flier->SetLocalScale(restScale);
        const float delay = static_cast<float>(index) * stagger;
        _tweens.push_back(Tween::On(*flier)
                              .Wait(delay)
                              .Call(Bind(this, [flier] { flier->GetSceneObject().SetActive(true); }))
                              .MoveTo(Vector3(start + BurstOffset(index, spread * scale)), burstTime, Ease::OutCubic)
                              .MoveTo(Vector3(*target), flightTime, Ease::InCubic)
                              .Call(Bind(this, [this, flier] { Land(flier); })));
        _tweens.push_back(
            Tween::On(*flier).Wait(delay + burstTime).ScaleTo(restScale * landingScale, flightTime, Ease::In));
    }
    _flying = static_cast<int>(_coins.size());
}

void CoinFlight::Land(const Ref<Transform>& landedCoin) {
    landedCoin->GetSceneObject().SetActive(false);
    _flying = std::max(0, _flying - 1);
    if (landed) landed->Play();
    if (!_balance) return;
    _pulse.Stop();
    _balance->SetLocalScale(_balanceScale * balancePulse);
    _pulse = Tween::On(*_balance).ScaleTo(_balanceScale, PulseSeconds, Ease::Out);
}

void CoinFlight::StopImmediately() {
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Stop();
    for (const Ref<Transform>& flier : _coins) {
        if (flier) flier->GetSceneObject().SetActive(false);
    }
    _flying = 0;
}

bool CoinFlight::IsActive() const {
    return _flying > 0;
}

void CoinFlight::EnsureCoins() {
    if (!_coins.empty() || !coin) return;
    SceneObject& original = coin->GetSceneObject();
    original.SetActive(false);
    for (int index = 0; index < count; ++index) {
        SceneObject& copy = Instantiate(original, {.parent = coin->GetTransform().Parent(), .active = false});
        _coins.push_back(copy.GetTransform());
    }
}

}  // namespace Korvel::Farlisk
