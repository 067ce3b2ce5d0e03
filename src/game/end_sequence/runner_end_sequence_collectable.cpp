#include "game/end_sequence/runner_end_sequence_collectable.h"

#include "engine/animator/animator.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/ray.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/reusable_group.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/level_end/end_piece_spawner_component.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

constexpr std::string_view PlayerTag = "Player";
constexpr float MoneyShrinkSeconds = 0.5f;
/// The battery's hop off the wall, and its ride to the car.
constexpr Vector3 BatteryHop{-3, 0, 3};
constexpr float BatteryHopPower = 2;
constexpr float BatteryHopSeconds = 0.7f;
constexpr float BatteryRideSeconds = 1.5f;
/// Shorter moves than this count as standing still.
constexpr float LeastMove = 1e-4f;

/// The box about a collider's own pose that its form fills.
Bounds ExtentOf(const Collider& collider) {
    const auto geometry = collider.GeometryAt(collider.GetTransform().LossyScale());
    return geometry ? BoundsOf(*geometry) : Bounds{};
}

/// How far along the move from `from` to `to` the body, which stands at `to` now, first came into `touch`, as a share
/// of the move: 0 when it was in already, nothing when the move didn't bring it in. Taken across the ground, on which
/// both stand.
std::optional<float> ShareOfMoveIntoTouch(const Collider& touch, const Collider& body, Vector3 from, Vector3 to) {
    const Pose pose = touch.GeometryPose();
    const Vector3 bodyOffset = body.GeometryPose().position - to;
    const auto across = [&](Vector3 runner) {
        const Vector3 local = pose.InverseTransformPoint(runner + bodyOffset);
        return Vector3(local.x, 0, local.z);
    };
    // The touch grown by the body's reach: where the body's middle comes into it, the body comes into the touch.
    Bounds reached = ExtentOf(touch);
    reached.center.y = 0;
    reached.extents += ExtentOf(body).extents;
    const Vector3 start = across(from), move = across(to) - start;
    const float length = move.Magnitude();
    if (length < LeastMove) return reached.Contains(start) ? std::optional(0.0f) : std::nullopt;
    const auto distance = reached.Raycast(Ray(start, move));
    if (!distance || *distance > length) return std::nullopt;
    return *distance / length;
}

}  // namespace

void CollectableText::Describe(Fields<CollectableText>& fields) {
    fields.Add("amountText", &CollectableText::amountText);
}

void CollectableText::Visualize(float amount) const {
    if (amountText) amountText->SetText(std::to_string(Math::CeilToInt(amount)));
}

void CollectableText::DisableText() const {
    if (amountText) amountText->GetSceneObject().SetActive(false);
}

void CollectableAnimation::Describe(Fields<CollectableAnimation>& fields) {
    fields.Add("animator", &CollectableAnimation::animator)
        .Add("idle", &CollectableAnimation::idle)
        .Add("bulletHit", &CollectableAnimation::bulletHit)
        .Add("onDestory", &CollectableAnimation::onDestory);
}

void CollectableAnimation::Animate(AnimationState state) const {
    if (!animator) return;
    switch (state) {
        case AnimationState::IDLE: return animator->Play(idle);
        case AnimationState::BULLET_HIT: return animator->Play(bulletHit);
        case AnimationState::ON_DESTROY: return animator->Play(onDestory);
    }
}

void RunnerEndSequenceCollectable::Describe(Fields<RunnerEndSequenceCollectable>& fields) {
    fields.Add("collider", &RunnerEndSequenceCollectable::collider)
        .Add("text", &RunnerEndSequenceCollectable::text)
        .Add("animation", &RunnerEndSequenceCollectable::animation)
        .Add("bulletHitEffects", &RunnerEndSequenceCollectable::bulletHitEffects)
        .Add("_defaultWallModel", &RunnerEndSequenceCollectable::_defaultWallModel)
        .Add("_batteryModel", &RunnerEndSequenceCollectable::_batteryModel)
        .Add("_moneyObj", &RunnerEndSequenceCollectable::_moneyObj);
}

void RunnerEndSequenceCollectable::Init(float amount, const Ref<SceneObject>& collectable, float reward,
                                        Core::LevelPlayer& player, int index, bool isEditorButton,
                                        const Ref<RunnerEndSequenceWinSequence>& winSeq) {
    _collectablePrefab = collectable;
    _hitAmount = amount;
    _player = player;
    _reward = reward;
    _index = index;
    _isEditorButton = isEditorButton;
    if (!isEditorButton && winSeq) _winSeqTr = winSeq->GetTransform();
    const auto endPiece = Shooter::EndPieceSpawnerComponent::GetForPlayer(player);
    if (endPiece && endPiece->IsClassicBattery) {
        if (_defaultWallModel) _defaultWallModel->SetActive(false);
        if (_batteryModel) _batteryModel->SetActive(true);
        _isClassicBattery = true;
    }
    text.Visualize(_hitAmount);
}

void RunnerEndSequenceCollectable::CharacterHit(Collider& other) {
    if (const auto runner = RunnerController::TryGet(other)) StopRunner(*runner, other);
}

void RunnerEndSequenceCollectable::StopRunner(RunnerController& controller, const Collider& body) {
    if (!HasFallen() && !_reached) StandWhereTouched(controller, body);
    CharacterHitInternal(controller);
}

// A long frame carries the runner further than the touch reaches in front of its wall, into the block or beside it:
// he stands back where his last move first brought him into the touch, as if the frame had been cut there.
void RunnerEndSequenceCollectable::StandWhereTouched(RunnerController& controller, const Collider& body) const {
    Transform& runner = controller.GetTransform();
    const Vector3 from = controller.LastMoveStart(), to = runner.Position();
    const int bodyLayer = body.GetSceneObject().Layer();
    std::optional<float> earliest;
    for (const auto& touch : GetSceneObject().GetComponentsInChildren<Collider>(Search::ActiveOnly)) {
        if (!touch->IsActiveAndEnabled() || !PhysicsLayers::Meet(touch->GetSceneObject().Layer(), bodyLayer)) continue;
        if (const auto share = ShareOfMoveIntoTouch(*touch, body, from, to)) {
            earliest = std::min(earliest.value_or(1.0f), *share);
        }
    }
    if (earliest > 0.0f) runner.SetPosition(Vector3::LerpUnclamped(from, to, *earliest));
}

// The runner may touch several walls of a row in one step; only the first ends the run.
void RunnerEndSequenceCollectable::CharacterHitInternal(RunnerController& controller) {
    if (HasFallen() || std::exchange(_reached, true)) return;
    if (const auto player = Shooter::Player::GetForPlayer(*_player)) player->OnGameFinish();
    controller.SetEnabled(false);
    // He stands at rest where he was stopped: the wall's touch reaches out in front of it, so that what he shows
    // stays clear of it.
    controller.animationModule.IdleState().Play();
    if (const auto sequence = RunnerEndSequenceComponent::GetForPlayer(*_player)) sequence->FinishGame(_index);
}

void RunnerEndSequenceCollectable::OnTriggerBegan(Collider& other) {
    const SceneObject& object = other.GetSceneObject();
    if (object.HasTag(PlayerTag)) {
        if (const auto runner = other.GetComponentInParent<RunnerController>()) StopRunner(*runner, other);
    } else if (const auto bullet = Shooter::Bullet::TryGet(other)) {
        if (HasFallen()) return;
        if (bulletHitEffects) bulletHitEffects->Play();
        const float damage = bullet->Damage();
        bullet->Stop();
        HitInternal(damage);
    }
}

// The wall that stopped the runner stands: the shots still flying as he stopped don't break it before him.
void RunnerEndSequenceCollectable::HitInternal(float damage) {
    if (HasFallen() || _reached) return;
    _hitAmount -= damage;
    if (!HasFallen()) {
        animation.Animate(CollectableAnimation::AnimationState::BULLET_HIT);
        text.Visualize(_hitAmount);
        return;
    }
    Fall();
}

void RunnerEndSequenceCollectable::Fall() {
    wallFalled(_index);
    if (_isClassicBattery) {
        if (_moneyObj) {
            Tween::On(*_moneyObj).ScaleTo(Vector3::Zero(), MoneyShrinkSeconds).Call(Bind(this, [this] {
                if (_moneyObj) _moneyObj->GetSceneObject().SetActive(false);
            }));
        }
    } else {
        animation.Animate(CollectableAnimation::AnimationState::ON_DESTROY);
    }
    text.DisableText();
    SpawnMoney();
    if (collider) collider->SetEnabled(false);
    if (_isClassicBattery) SendBatteryToCar();
}

void RunnerEndSequenceCollectable::SpawnMoney() {
    if (!_collectablePrefab || !_player) return;
    const Ref<SceneObject> pickup = Instantiate(_collectablePrefab, {.parent = GetTransform()});
    const auto money = pickup->GetComponent<Farlisk::Money>();
    if (!money) return;
    money->Init(*_player, false);
    money->money = _reward;
    money->SetGameComp(Shooter::GameComponent::GetForPlayer(*_player));
}

void RunnerEndSequenceCollectable::SendBatteryToCar() {
    if (!_batteryModel || !_player) return;
    Transform& battery = _batteryModel->GetTransform();
    battery.SetParent(_player->GetTransform(), Keep::WorldPose);
    const Vector3 from = battery.Position();
    const float carZ = _winSeqTr ? _winSeqTr->Position().z : from.z;
    Tween::On(battery)
        .JumpTo({BatteryHop.x, from.y, from.z + BatteryHop.z}, BatteryHopPower, 1, BatteryHopSeconds)
        .MoveAxisTo(2, carZ, BatteryRideSeconds)
        .Call(Bind(this, [this] {
            if (_batteryModel) _batteryModel->SetActive(false);
        }));
}

}  // namespace Korvel::Runner
