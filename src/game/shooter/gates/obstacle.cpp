/*
 * Makes an obstacle react to the player: each contact costs it one health, silences the gun for a
 * while, knocks the runner back and shakes the camera. The knock-back works by registering the
 * obstacle as a movement modifier on the runner, which then sets the speed through Modify. The
 * spawner component at the end creates the obstacle and passes it its health and knock-back
 * settings.
 */
#include "game/shooter/gates/obstacle.h"

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "foundation/reuse/reusable_group.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

constexpr std::string_view PlayerTag = "Player";

}  // namespace

void ObstacleController::Describe(Fields<ObstacleController>& fields) {
    fields.Add("dontShootGunDuration", &ObstacleController::dontShootGunDuration)
        .Add("_playerHitReusableGroup", &ObstacleController::_playerHitReusableGroup)
        .Add("_animator", &ObstacleController::_animator)
        .Add("_obstacleHitAnim", &ObstacleController::_obstacleHitAnim)
        .Add("_trigger", &ObstacleController::_trigger)
        .Add("shakeTime", &ObstacleController::shakeTime)
        .Add("shakeMagnitude", &ObstacleController::shakeMagnitude)
        .Add("_obstacleHitDuration", &ObstacleController::_obstacleHitDuration)
        .Add("_obstacleHitSpeed", &ObstacleController::_obstacleHitSpeed);
}

void ObstacleController::OnCreate() {
    if (!_trigger) _trigger = GetSceneObject().AddComponent<TriggerCallbacks>();
    _trigger->listener = this;
}

// Replaces the duration and speed set on the template with those of the placing component.
void ObstacleController::Init(int health, float hitDuration, float speed) {
    _obstacleHealth = health;
    _obstacleHitDuration = hitDuration;
    _obstacleHitSpeed = speed;
}

void ObstacleController::Start(const InitArgs& args) {
    _player = args.player;
    _gc = GameComponent::GetForPlayer(*args.player);
}

Ref<GameComponentData> ObstacleController::GameComp() {
    // The game component may not have started when Start looked it up, so an empty result is
    // looked up again on use.
    if (!_gc && _player) _gc = GameComponent::GetForPlayer(*_player);
    return _gc;
}

void ObstacleController::TriggerBegan(TriggerCallbacks&, Collider& other) {
    if (!other.GetSceneObject().HasTag(PlayerTag)) return;
    --_obstacleHealth;
    Log::Info("Obstacle health => {}", _obstacleHealth);
    if (_playerHitReusableGroup) _playerHitReusableGroup->Play();
    // Health counts player contacts, so an obstacle with 1 health goes at the first touch. The
    // rest of the method still runs, so the last contact also knocks the runner back and shakes
    // the camera.
    if (_obstacleHealth <= 0) DestoryObstacle();
    if (_animator) _animator->Play(_obstacleHitAnim, 0, 0.0f);

    if (const auto runner = other.GetComponentInParent<Runner::RunnerController>()) {
        if (const auto player = runner->GetComponent<Player>()) player->DontShootGun(dontShootGunDuration);
        // Reset before the modifier is added, so each new contact begins its knock-back afresh.
        _isAlreadyModified = false;
        runner->AddModifier(Retain(*this));
    }
    if (const auto gameComponent = GameComp()) gameComponent->AddCameraShake(shakeMagnitude, shakeTime);
}

// Drives the runner backwards, easing off by one unit of speed per unit of time. With a hit speed
// of 5 and a duration of 0.5, the speed is -5 at time 0 and -4.7 at 0.3; from 0.5 on it returns
// false.
bool ObstacleController::Modify(float modifierTime, Runner::MoveData& data, Pose&, Runner::RunnerController&) {
    // The runner holds this modifier alive, so a destroyed obstacle still finishes its knock-back.
    if (!_isAlreadyModified) {
        _isAlreadyModified = true;
        // Matters when the first call already comes at or past the duration: the return below
        // would otherwise leave the speed untouched.
        data.speed = -_obstacleHitSpeed;
    }
    if (modifierTime >= _obstacleHitDuration) return false;
    data.speed = modifierTime - _obstacleHitSpeed;
    return true;
}

void ObstacleController::DestoryObstacle() {
    // Removes the whole scene object, not just this component.
    Destroy(Ref<Object>(&GetSceneObject()));
}

void ObstacleComponentData::Describe(Fields<ObstacleComponentData>& fields) {
    fields.Base<PrefabSpawnerData>()
        .Add("health", &ObstacleComponentData::health)
        .Add("duration", &ObstacleComponentData::duration)
        .Add("speed", &ObstacleComponentData::speed)
        .Add("connections", &ObstacleComponentData::connections);
}

void ObstacleComponentData::Start(const InitArgs& args) {
    _player = args.player;
    _components = args.components;
    // Comes before Instance() is read, since the controller is looked up on the spawned object.
    PrefabSpawnerData::Start(args);
    const auto controller = Instance() ? Instance()->GetComponent<ObstacleController>() : nullptr;
    if (controller) controller->Init(health, duration, speed);
}

}  // namespace Korvel::Shooter
