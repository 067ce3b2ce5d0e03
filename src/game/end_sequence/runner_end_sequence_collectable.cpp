#include "game/end_sequence/runner_end_sequence_collectable.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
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
/// All that shows of a runner stopped beside a wall stands this far clear of it.
constexpr float StopGap = 0.15f;
/// Backing out of a wall's face he keeps a stride from it, so that from the camera above and behind him the wall's
/// number shows over his head.
constexpr float BackGap = 1.1f;
constexpr float StepBackSeconds = 0.2f;

/// How far the meshes shown under `root` reach along `direction`; none when nothing shows.
std::optional<float> ShownReach(const SceneObject& root, Vector3 direction) {
    const Vector3 across{std::abs(direction.x), std::abs(direction.y), std::abs(direction.z)};
    std::optional<float> reach;
    for (const auto& renderer : root.GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float far = Vector3::Dot(bounds.center, direction) + Vector3::Dot(bounds.extents, across);
        reach = std::max(reach.value_or(far), far);
    }
    return reach;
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
    if (const auto runner = RunnerController::TryGet(other)) CharacterHitInternal(*runner);
}

// The runner may touch several walls of a row in one step; only the first ends the run.
void RunnerEndSequenceCollectable::CharacterHitInternal(RunnerController& controller) {
    if (HasFallen() || std::exchange(_reached, true)) return;
    if (const auto player = Shooter::Player::GetForPlayer(*_player)) player->OnGameFinish();
    controller.SetEnabled(false);
    StandClear(controller);
    if (const auto sequence = RunnerEndSequenceComponent::GetForPlayer(*_player)) sequence->FinishGame(_index);
}

// The touch is heard a step after it happens, and the runner's gun reaches well past the body that touches: by then
// he is inside the wall. He steps back out of it, or aside when he is already past its face, having steered into its
// side, until all that he shows is clear of what the wall shows; and he stands there at rest.
void RunnerEndSequenceCollectable::StandClear(RunnerController& controller) const {
    controller.animationModule.IdleState().Play();
    const Pose anchor = controller.AnchorPose();
    Transform& runner = controller.GetTransform();
    const auto behindFace = ShownReach(GetSceneObject(), -anchor.Forward());
    if (!behindFace) return;
    const bool beside = Vector3::Dot(runner.Position(), anchor.Forward()) > -*behindFace;
    const std::vector<Vector3> ways =
        beside ? std::vector{anchor.Right(), -anchor.Right()} : std::vector{anchor.Forward()};

    Vector3 away;
    float shortest = Math::Infinity;
    for (const Vector3 into : ways) {
        const auto runnerReach = ShownReach(controller.GetSceneObject(), into);
        const auto wallReach = ShownReach(GetSceneObject(), -into);
        if (!runnerReach || !wallReach) return;
        const float overlap = *runnerReach + *wallReach;
        if (overlap <= 0) return;  // Clear of the wall that way, so clear of it.
        if (overlap < shortest) {
            shortest = overlap;
            away = -into;
        }
    }
    Tween::On(runner).MoveTo(runner.Position() + away * (shortest + (beside ? StopGap : BackGap)), StepBackSeconds);
}

void RunnerEndSequenceCollectable::OnTriggerBegan(Collider& other) {
    const SceneObject& object = other.GetSceneObject();
    if (object.HasTag(PlayerTag)) {
        if (const auto runner = other.GetComponentInParent<RunnerController>()) CharacterHitInternal(*runner);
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
