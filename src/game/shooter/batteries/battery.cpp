/*
 * Charges one battery from bullet hits and reports when it is full or when the runner touches it.
 * Bullets arrive through this object's own OnTriggerBegan, while the runner's touch arrives
 * through playerTrigger, whose listener OnCreate sets. A hit raises _current, SetCurrentLiquid
 * redraws the bar from Percentage, and a full charge starts FillWait, which raises batteryFilled.
 * The touch sets _isBodyEntered, which shuts out later bullets and a batteryFilled that is still
 * waiting. Activate empties the bar and sets the requirement that hits are measured against.
 */
#include "game/shooter/batteries/battery.h"

#include <cmath>

#include "animation/animation_extensions.h"
#include "engine/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/renderer.h"
#include "foundation/reuse/reusable_group.h"
#include "frame/levels/base_level_player.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {
namespace {

/// Seconds from the touch to the collect effect.
constexpr float CollectDelay = 0.15f;

}  // namespace

void Battery::Describe(Fields<Battery>& fields) {
    fields.Add("playerTrigger", &Battery::playerTrigger)
        .Add("_bulletHitEffects", &Battery::_bulletHitEffects)
        .Add("_batteryInsideTransform", &Battery::_batteryInsideTransform)
        .Add("_batteryInsideRenderer", &Battery::_batteryInsideRenderer)
        .Add("_batteryOutsideTransform", &Battery::_batteryOutsideTransform)
        .Add("_rb", &Battery::_rb)
        .Add("_collider", &Battery::_collider)
        .Add("_animator", &Battery::_animator)
        .Add("_idleAnim", &Battery::_idleAnim)
        .Add("_spawnAnim", &Battery::_spawnAnim)
        .Add("_damageAnim", &Battery::_damageAnim)
        .Add("_collectAnim", &Battery::_collectAnim)
        .Add("_levelUpDelay", &Battery::_levelUpDelay)
        .Add("_scaleMultiplier", &Battery::_scaleMultiplier);
}

void Battery::Init(int level, float levelRequirement) {
    _isInitialized = true;
    _level = level;
    _current = 0;
    _requirement = levelRequirement;
    SetCurrentLiquid(0);
}

void Battery::Activate(int level, int levelRequirement) {
    GetSceneObject().SetActive(true);
    PlaySpawnAnim();
    Init(level, static_cast<float>(levelRequirement));
}

void Battery::Deactivate() {
    GetSceneObject().SetActive(false);
}

void Battery::PlaySpawnAnim() {
    if (!_animator) return;
    _animator->Play(_spawnAnim, 0);
    _isSpawnAnim = true;
    const float length = Animation::AnimationExtensions::GetActiveStateInfo(*_animator, 0).length;
    const auto done = Bind(this, [this](bool completed) {
        if (completed) _isSpawnAnim = false;
    });
    // The player's routine manager times the end of the animation. Without a player nothing would
    // clear the flag later, so it is dropped at once and hits animate right away.
    if (_player) {
        _player->GetRoutineManager().DoAction(done, length);
    } else {
        _isSpawnAnim = false;
    }
}

void Battery::PlayBulletAnim() {
    if (_animator && !_isSpawnAnim) _animator->Play(_damageAnim, 0);
}

// Scales from the size that OnCreate stored, not from the present one, so repeated calls don't add
// up: a width of 1 with a multiplier of 5 stays 5 after the second call.
void Battery::ScaleUpTrigger() {
    if (!playerTrigger) return;
    playerTrigger->GetTransform().SetLocalScale(
        {_scaleMultiplier * _startingScale.x, _startingScale.y, _startingScale.z});
}

float Battery::Percentage() const {
    // With a requirement of 10, a charge of 4 gives 0.4 and a charge of 12 is held at 1. A
    // requirement of 0 can't be divided by, so there the first point of charge counts as full.
    if (_requirement > 0) return Math::Clamp01(_current / _requirement);
    return _current > 0 ? 1.0f : 0.0f;
}

void Battery::SetCurrentLiquid(float liquid) {
    _currentLiquid = liquid;
    OnCurrentLiquidChanged();
}

void Battery::OnCurrentLiquidChanged() {
    if (!_batteryInsideTransform) return;
    SceneObject& inside = _batteryInsideTransform->GetSceneObject();
    if (Math::Approximately(_currentLiquid, 0)) {
        inside.SetActive(false);
        return;
    }
    inside.SetActive(true);
    const Vector3 scale = _batteryInsideTransform->LocalScale();
    _batteryInsideTransform->SetLocalScale({scale.x, _currentLiquid, scale.z});
    if (_batteryInsideRenderer) {
        Appearance& appearance = _batteryInsideRenderer->GetAppearance();
        // Offset and scale add up to 1, so the bar shows the far end of the texture instead of
        // squeezing all of it in: at 0.25 it covers 0.75 to 1.
        appearance.textureOffset = Vector2(1 - _currentLiquid, 1);
        appearance.textureScale = Vector2(_currentLiquid, 1);
    }
}

void Battery::TriggerBegan(TriggerCallbacks&, Collider& other) {
    if (!other.GetSceneObject().HasTag("Player")) return;
    const Ref<Player> player = Player::TryGet(other);
    const Ref<Runner::RunnerController> runner = player ? player->RunnerController() : nullptr;
    if (!player || !runner) return;

    _isBodyEntered = true;
    // Dropping the listener makes the touch count once, even if the runner leaves the volume and
    // comes back.
    playerTrigger->listener = nullptr;
    if (_level > 0) {
        // Goes kinematic before the event, so that physics forces no longer push the body when the
        // handlers start to move the group.
        if (_rb) _rb->SetKinematic(true);
        bodyEntered(_level, *runner);
        player->CollectBattery(CollectDelay);
    } else {
        if (_collider) _collider->SetEnabled(false);
        player->FailCollectBattery();
        bodyEntered(0, *runner);
    }
}

void Battery::OnCreate() {
    if (!playerTrigger) return;
    _startingScale = playerTrigger->GetTransform().LocalScale();
    playerTrigger->listener = this;
}

void Battery::OnTriggerBegan(Collider& other) {
    if (!_isBodyEntered && other.GetSceneObject().HasTag("Bullet")) TakeBullet(other);
}

void Battery::TakeBullet(Collider& other) {
    const Ref<Bullet> bullet = Bullet::TryGet(other);
    if (!bullet) return;
    if (_bulletHitEffects) _bulletHitEffects->Play();
    // Only whole points of damage charge a battery.
    _current += std::trunc(bullet->Damage());
    SetCurrentLiquid(Percentage());
    bullet->Stop();
    PlayBulletAnim();
    // Percentage is clamped, so a hit that overshoots the requirement still compares equal to 1.
    if (Math::Approximately(Percentage(), 1)) StartCoroutine(FillWait(_levelUpDelay));
}

Task Battery::FillWait(float seconds) {
    co_await Wait::Seconds(seconds);
    // Tested after the wait, because the runner may have touched the battery meanwhile, and a
    // group that is already sent must not change its level.
    if (!_isBodyEntered) batteryFilled(_level);
}

}  // namespace Korvel::Shooter
