/*
 * Takes a pickup from joining a level to paying out, whether by touch, by magnet pull or as the
 * treasure. `Init` or `Start` supplies the player and the parent that later steps rely on, and all
 * three ways end in `Collect`, which credits the money, moves effects out and hides the object.
 * Level-end money also drifts in `OnFrame` until `_isStopped` is set. The private flags are set
 * and not cleared again, so a pickup is not meant to be reused after it has paid.
 */
#include "game/shooter/money/money.h"

#include "engine/animator/animator.h"
#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/money/level_end_link.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Farlisk {
namespace {

constexpr std::string_view PlayerTag = "Player";
constexpr float PullLift = 1;
constexpr float PullJumpPower = 2.5f;
constexpr float FallJumpPower = 1;
constexpr float FallSeconds = 0.7f;

}  // namespace

void Money::Describe(Fields<Money>& fields) {
    fields.Add("_hitReusables", &Money::_hitReusables)
        .Add("_collectReusables", &Money::_collectReusables)
        .Add("magnetPullTarget", &Money::magnetPullTarget)
        .Add("_levelEndAnimator", &Money::_levelEndAnimator)
        .Add("_bulletEnteredAnim", &Money::_bulletEnteredAnim)
        .Add("isLevelEnd", &Money::isLevelEnd)
        .Add("initialMoveDuration", &Money::initialMoveDuration)
        .Add("laterJumpDuration", &Money::laterJumpDuration)
        .Add("isLevelEndActivated", &Money::isLevelEndActivated)
        .Add("speed", &Money::speed)
        .Add("totalLevelRequirement", &Money::totalLevelRequirement)
        .Add("levelEndMoneyCollectParticle", &Money::levelEndMoneyCollectParticle)
        .Add("isTreasure", &Money::isTreasure)
        .Add("treasureAnimator", &Money::treasureAnimator)
        .Add("treasureAnim", &Money::treasureAnim)
        .Add("treasureEffect", &Money::treasureEffect)
        .Add("treasurePlayDelay", &Money::treasurePlayDelay)
        .Add("money", &Money::money)
        .Add("effect", &Money::effect)
        .Add("effectSpawnPoint", &Money::effectSpawnPoint);
}

void Money::OnCreate() {
    GetSceneObject().SetTag(std::string(c_tag));
    _rb = GetComponent<RigidBody>();
    _collider = GetComponent<Collider>();
}

void Money::Init(Core::LevelPlayer& levelPlayer, bool levelEnd) {
    _player = levelPlayer;
    _gameComp = Shooter::GameComponent::GetForPlayer(levelPlayer);
    _parent = levelPlayer.GetTransform();
    isLevelEnd = levelEnd;
    _rb = GetComponent<RigidBody>();
}

void Money::Start(const InitArgs& args) {
    _player = args.player;
    _gameComp = Shooter::GameComponent::GetForPlayer(*args.player);
    _parent = args.parentTr;
}

Ref<Shooter::GameComponentData> Money::GameComp() {
    if (!_gameComp && _player) _gameComp = Shooter::GameComponent::GetForPlayer(*_player);
    return _gameComp;
}

void Money::Collect() {
    // Touches, pulls and the treasure may all reach one pickup in the same step; it pays once.
    if (_isCollected) return;
    // Set before the credit and the effects, so that a call that comes back here while they run
    // returns at once.
    _isCollected = true;
    if (const auto gameComponent = GameComp()) {
        gameComponent->UpdateMoney(0, GetTransform().Position(), Worth(), /*useMoney=*/true);
    }
    PlayOutside(_collectReusables);
    if (isTreasure) {
        PlayOutside(treasureEffect);
        KeepOpenedChest();
    } else if (effectSpawnPoint) {
        const Vector3 spot = effectSpawnPoint->Position();
        effect.SpawnItemAtWorld(spot, _parent);
    }
    // Hiding comes last: the effects and the opened chest must have left this object's tree by
    // now, or they would vanish with it.
    GetSceneObject().SetActive(false);
}

void Money::PlayOutside(const Ref<AReusableItem>& item) {
    if (!item) return;
    Release(*item);
    item->Play();
}

void Money::KeepOpenedChest() {
    // The chest that the treasure animator opened stays where it opened, as a part of the scene: only the pickup hides.
    if (!treasureAnimator || !_parent) return;
    Transform& chest = treasureAnimator->GetTransform();
    // A chest animator on the pickup's own object can't be split off, so that one hides along with
    // the pickup.
    if (&chest != &GetTransform() && chest.IsUnder(GetTransform())) chest.SetParent(_parent, Keep::WorldPose);
}

void Money::Release(AReusableItem& item) {
    const Transform& own = GetTransform();
    Transform& placed = item.GetTransform();
    if (&placed != &own) {
        // The pickup is never shown again, so its effects may leave it for good.
        if (_parent && placed.IsUnder(own)) placed.SetParent(_parent, Keep::WorldPose);
        return;
    }
    // A group on the pickup's own object can't be moved without moving the pickup, so its parts
    // are released one by one, down through nested groups.
    if (auto* const group = dynamic_cast<ReusableGroup*>(&item)) {
        for (const Ref<AReusableItem>& part : group->items) {
            // A group that lists itself as a part is skipped, as it would recurse without end.
            if (part && part.Get() != group) Release(*part);
        }
    }
}

void Money::OnTriggerBegan(Collider& other) {
    if (other.GetSceneObject().HasTag(PlayerTag)) {
        Collect();
    } else if (other.GetSceneObject().HasTag(Shooter::Bullet::c_tag) && isLevelEnd && isLevelEndActivated &&
               !isTreasure) {
        BulletHit(other);
    }
}

void Money::OnCollisionBegan(const Collision& collision) {
    if (collision.other.GetSceneObject().HasTag(PlayerTag)) Collect();
}

void Money::BulletHit(Collider& bulletCollider) {
    if (_hitReusables) _hitReusables->Play();
    if (_levelEndAnimator) _levelEndAnimator->Play(_bulletEnteredAnim, 0, 0.0f);
    if (const auto bullet = Shooter::Bullet::TryGet(bulletCollider)) bullet->Stop();
    // Any accepted hit plays the effects and stops the bullet, but only the first one with enough
    // battery levels pulls: with a requirement of 10, a runner at 8 gets the effects alone, and at
    // 10 the pull starts.
    if (_isPulled || PlayerBatteryLevel() < totalLevelRequirement) return;
    _isPulled = true;
    // With the collider off, neither further bullets nor the runner touch the pickup in flight;
    // the end of the tween collects it.
    if (_collider) _collider->SetEnabled(false);
    if (levelEndMoneyCollectParticle) levelEndMoneyCollectParticle->Play();
    PullToPlayer();
}

void Money::PullToPlayer() {
    const Vector3 start = GetTransform().Position();
    // From (2, 0.5, 30) with a target z of 4, it first moves to (2, 1, 29), then jumps to (0, 0.5,
    // 4), in the middle of the road's x axis and back at its starting height.
    Tween::On(GetTransform())
        .MoveTo({start.x, PullLift, start.z - 1}, initialMoveDuration)
        .JumpTo({0, start.y, magnetPullTarget.z}, PullJumpPower, 1, laterJumpDuration)
        .Call(Bind(this, &Money::Collect));
}

float Money::PlayerBatteryLevel() const {
    const auto player = _player ? Shooter::Player::GetForPlayer(*_player) : nullptr;
    return player ? player->totalBatteryLevel : 0;
}

void Money::OnFrame() {
    if (!isLevelEnd || !isLevelEndActivated || _isStopped) return;
    GetTransform().SetPosition(GetTransform().Position() + Vector3::Back() * (speed * Time::Delta()));
}

void Money::LevelEndFall() {
    if (_rb) {
        // A kinematic body ignores torque, so it has to become dynamic before the spin added at
        // the end of this method can show.
        _rb->SetKinematic(false);
        _rb->SetConstraints(BodyConstraints::None);
    }
    // Stops the drift, which would otherwise write the position each frame against the fall's
    // tween.
    _isStopped = true;
    const Vector3 start = GetTransform().Position();
    Tween::On(GetTransform()).JumpTo({start.x, fallTarget.y, fallTarget.z}, FallJumpPower, 1, FallSeconds);
    if (_rb) _rb->AddTorque(Vector3::Right() * 300 + Vector3::Up() * 50);
}

void Money::PlayTreasure() {
    if (_treasurePlayed) return;
    _treasurePlayed = true;
    if (treasureAnimator) treasureAnimator->Play(StateId(treasureAnim), 0, 0.0f);
    _isStopped = true;
    // The payout waits for the opening animation by a set delay, not by the animation's own end,
    // so `treasurePlayDelay` has to suit its length.
    if (_player) _player->GetRoutineManager().DoAction(Bind(this, &Money::FinishTreasure), treasurePlayDelay);
}

void Money::FinishTreasure(bool completed) {
    // A delay that did not complete leaves everything as it was: no piece is counted, nothing is
    // credited and the level does not finish.
    if (!completed || !_player) return;
    // The piece index moves on and the treasure is credited before the level end is told to
    // finish.
    if (const auto endPieces = IEndPieceCounter::GetForPlayer(*_player)) endPieces->IncrementEndPiece();
    Collect();
    if (const auto levelEnd = ILevelEnd::GetForPlayer(*_player)) {
        levelEnd->DisableLevelEndMenu();
        levelEnd->FinishGame();
    }
}

void Money::ActivatePhysicsFall() {
    // A trigger passes through the ground. Once solid, the pickup meets the runner in
    // `OnCollisionBegan` instead of `OnTriggerBegan`, and both collect it.
    if (_collider) _collider->SetTrigger(false);
    if (_rb) {
        _rb->SetKinematic(false);
        _rb->SetUseGravity(true);
        _rb->SetConstraints(BodyConstraints::None);
    }
}

}  // namespace Korvel::Farlisk
