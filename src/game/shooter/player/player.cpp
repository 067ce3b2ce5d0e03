/*
 * Ties the gun to its upgrades, stuns, carried batteries and the level's end. Upgrades change the
 * gun's rate of fire or the bullet record it shares, and damage can also pick the model. Stuns,
 * batteries and the level's end all write the gun's isActive, so the code that turns it back on
 * after a stun or a battery first checks _gunFinished. OnCreate finds the controller and the gun;
 * Init needs both to start the gun, so it has to come later.
 */
#include "game/shooter/player/player.h"

#include <stdexcept>

#include "effects/visual/particle_effect.h"
#include "engine/core/text_format.h"
#include "engine/physics3d/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/gun_model.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void Player::Describe(Fields<Player>& fields) {
    fields.Add("hurtMenu", &Player::hurtMenu)
        .Add("gunLevelView", &Player::gunLevelView)
        .Add("voltageCanvas", &Player::voltageCanvas)
        .Add("voltageText", &Player::voltageText)
        .Add("finishEffect", &Player::finishEffect)
        .Add("incrementEffects", &Player::incrementEffects)
        .Add("defaultBatteryEffect", &Player::defaultBatteryEffect)
        .Add("successBatteryEffect", &Player::successBatteryEffect)
        .Add("shortcutBatteryEffect", &Player::shortcutBatteryEffect)
        .Add("characterMoneyVisualizer", &Player::characterMoneyVisualizer)
        .Add("holdBatteryAnchor", &Player::holdBatteryAnchor)
        .Add("_runnerController", &Player::_runnerController)
        .Add("_gun", &Player::_gun)
        .Add("_collectReusableGroup", &Player::_collectReusableGroup)
        .Add("_cantCollectReusableGroup", &Player::_cantCollectReusableGroup)
        .Add("gateModelDamageRequirements", &Player::gateModelDamageRequirements)
        .Add("obstacleHitEffects", &Player::obstacleHitEffects);
}

Ref<Player> Player::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<Player>(std::string(c_player));
}

Ref<Player> Player::TryGet(const Collider& collider) {
    return collider.GetComponentInParent<Player>();
}

void Player::OnCreate() {
    if (!_runnerController) _runnerController = GetComponentInParent<Runner::RunnerController>();
    if (!_gun) _gun = GetComponentInChildren<Gun>();
}

void Player::Init(Core::LevelPlayer& levelPlayer) {
    _player = levelPlayer;
    // This is the key that GetForPlayer reads, so a lookup finds this player only once Init has
    // run.
    levelPlayer.SetExtra(std::string(c_player), Ref<Player>(this));
    StopBatteryEffects();
    if (_gun && _runnerController) _gun->Init(levelPlayer, *_runnerController);
    if (voltageCanvas) voltageCanvas->SetActive(false);
    if (hurtMenu) hurtMenu->Hide();
}

// Precondition: a gun was authored or found among the children, since it is dereferenced without a
// test.
Gun& Player::GetGun() const {
    return *_gun;
}

// Adds the change to the current value and lets the setters clamp the sum: a lifetime of 1 with
// -0.9 ends at 0.2, not 0.1.
void Player::ApplyNewValue(UpgradeResultData resultData, bool isIncremental) {
    if (isIncremental && incrementEffects) incrementEffects->Play();
    BulletData& bullet = *GetGun().GetBulletData();
    switch (resultData.upgradeType) {
        case GateUpgradeType::Range: bullet.SetLifetime(bullet.Lifetime() + resultData.value); return;
        case GateUpgradeType::FireRate: GetGun().SetRateOfFire(GetGun().RateOfFire() + resultData.value); return;
        case GateUpgradeType::Damage:
            bullet.SetDamage(bullet.Damage() + resultData.value);
            // An incremental change has already played its effects above and keeps the model. Any
            // other damage change plays them only for a gain, and may switch the model.
            if (isIncremental) return;
            if (resultData.value > 0 && incrementEffects) incrementEffects->Play();
            SelectModelByDamage(bullet.Damage(), resultData.value > 0);
            return;
    }
}

// Each requirement is the upper end of a range that starts at the one before it, and its position
// is the model index. With requirements 5 and 10, damage 7 misses 0 to 5, then matches 5 to 10 and
// selects model 1; damage 12 matches nothing and leaves the model alone. The list has to ascend
// for this to work, and the first match wins.
void Player::SelectModelByDamage(float damage, bool isPositive) {
    float lower = 0;
    for (std::size_t i = 0; i < gateModelDamageRequirements.size(); ++i) {
        const float upper = gateModelDamageRequirements[i];
        if (Between(damage, lower, upper)) {
            GetGun().SelectGunModel(static_cast<int>(i), isPositive);
            return;
        }
        lower = upper;
    }
}

// The badge and the gun's model index are separate counters, so both advance here together.
void Player::ChangeToNextGun(bool popUp) {
    if (gunLevelView) gunLevelView->IncrementGunLevel(popUp);
    GetGun().NextGunModel();
}

void Player::ActivateFireLevelStart() {
    GetGun().isActive = true;
    if (gunLevelView) gunLevelView->Deactivate();
}

void Player::DontShootGun(float duration) {
    if (obstacleHitEffects) obstacleHitEffects->Play();
    if (hurtMenu) hurtMenu->Show();
    GetGun().isActive = false;
    if (_player) _player->GetRoutineManager().DoAction(Bind(this, &Player::EndStun), duration);
}

void Player::EndStun(bool completed) {
    if (!completed) return;
    // A stun that runs out while a battery is held, or after the level's end has stopped the gun, must not fire it.
    if (!IsHoldingBattery() && !_gunFinished) GetGun().isActive = true;
    // Hidden even when the gun stays off, because the stun itself is over.
    if (hurtMenu) hurtMenu->Hide();
}

void Player::CollectBattery(float delay) {
    if (!_player) return;
    _player->GetRoutineManager().DoAction(Bind(this,
                                               [this](bool completed) {
                                                   if (!completed) return;
                                                   if (_collectReusableGroup) _collectReusableGroup->Play();
                                                   GetGun().SendBattery();
                                               }),
                                          delay);
}

void Player::FailCollectBattery() {
    if (_cantCollectReusableGroup) _cantCollectReusableGroup->Play();
    GetGun().FailToCollectBattery();
}

void Player::HoldBattery(Transform& batteryTransform, int level) {
    DisableGun();
    // From here the battery's lifetime is in the player's hands: ActivateGun destroys this object.
    _holdBatteryTransform = batteryTransform;
    // The local pose is read before the new parent is set and written back after it. A battery at
    // local (0, 1, 0) therefore ends up at (0, 1, 0) from the anchor, and its world pose changes.
    const Vector3 localPosition = batteryTransform.LocalPosition();
    const Quaternion localRotation = batteryTransform.LocalRotation();
    batteryTransform.SetParent(holdBatteryAnchor, Keep::LocalPose);
    batteryTransform.SetLocalPosition(localPosition);
    batteryTransform.SetLocalRotation(localRotation);
    if (voltageCanvas) voltageCanvas->SetActive(true);
    if (voltageText) voltageText->SetText(TextFormat::Format("Lv. {0}", level));
}

void Player::DisableGun() {
    if (defaultBatteryEffect) defaultBatteryEffect->Play();
    // HideGun only switches the model off; this flag is what stops the shots.
    GetGun().isActive = false;
    GetGun().HideGun();
}

void Player::ActivateGun() {
    StopBatteryEffects();
    if (_holdBatteryTransform) {
        // Hidden at once: the object itself goes only after this frame is drawn, which would show it in his hands
        // beside the gun.
        _holdBatteryTransform->GetSceneObject().SetActive(false);
        Destroy(Ref<Object>(&_holdBatteryTransform->GetSceneObject()));
    }
    _holdBatteryTransform = nullptr;
    if (!_gunFinished) GetGun().isActive = true;
    // After the level's end the gun is shown again but does not fire.
    GetGun().ShowGun();
}

void Player::ExitBatteryFactory() {
    if (voltageCanvas) voltageCanvas->SetActive(false);
}

void Player::OnLevelFinish() {
    // Leaves isActive alone, so a firing gun goes on with magnet bullets until LevelEndGun stops
    // it.
    GetGun().ActivateMagnet();
}

void Player::OnGameFinish() {
    if (finishEffect) finishEffect->Play();
    if (_runnerController) _runnerController->SetEnabled(false);
    LevelEndGun();
}

void Player::LevelEndGun() {
    // EndStun and ActivateGun read this flag, so a stun still running now cannot restart the gun
    // when it ends.
    _gunFinished = true;
    GetGun().isActive = false;
    GetGun().LevelEndGun();
}

float Player::GetUpgradeValue(GateUpgradeType type) const {
    switch (type) {
        case GateUpgradeType::Damage: return GetGun().GetBulletData()->Damage();
        case GateUpgradeType::FireRate: return GetGun().RateOfFire();
        case GateUpgradeType::Range: return GetGun().GetBulletData()->Lifetime();
    }
    // Reached only by a value outside the three cases. ApplyNewValue ignores such a value, but
    // here there would be no number to return.
    throw std::logic_error("No such upgrade type: " + std::to_string(static_cast<int>(type)));
}

void Player::StopBatteryEffects() {
    if (successBatteryEffect) successBatteryEffect->Stop();
    if (shortcutBatteryEffect) shortcutBatteryEffect->Stop();
    if (defaultBatteryEffect) defaultBatteryEffect->Stop();
}

}  // namespace Korvel::Shooter
