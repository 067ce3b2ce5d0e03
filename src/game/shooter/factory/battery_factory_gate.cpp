/*
 * Sorts trigger contacts by tag and turns them into the gate's state. Battery groups add points to
 * a running total, and the requirement index worked out from that total picks the gate model, the
 * level text and the battery handed over. The runner's entry closes this phase: later batteries
 * and runner contacts are ignored, while bullets are still stopped. Init has to run before the
 * first contact, so that the total, the index and the shown models agree. Two events pass the new
 * level and the entry on to listeners.
 */
#include "game/shooter/factory/battery_factory_gate.h"

#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/levels/base_level_player.h"
#include "game/shooter/batteries/battery_controller.h"
#include "game/shooter/factory/factory_charger.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {

void MergeRequirement::Describe(Fields<MergeRequirement>& fields) {
    fields.Add("requirement", &MergeRequirement::requirement)
        .Add("achievedModel", &MergeRequirement::achievedModel)
        .Add("handModel", &MergeRequirement::handModel)
        .Add("gateModel", &MergeRequirement::gateModel);
}

void BatteryFactoryGate::Describe(Fields<BatteryFactoryGate>& fields) {
    fields.Add("_factoryCharger", &BatteryFactoryGate::_factoryCharger)
        .Add("_mergeLevelText", &BatteryFactoryGate::_mergeLevelText)
        .Add("_achievedBatteryTransform", &BatteryFactoryGate::_achievedBatteryTransform)
        .Add("_gateGradient", &BatteryFactoryGate::_gateGradient)
        .Add("_progressBar", &BatteryFactoryGate::_progressBar)
        .Add("_progressBarImage", &BatteryFactoryGate::_progressBarImage)
        .Add("_mergeRequirements", &BatteryFactoryGate::_mergeRequirements);
}

// Without a player, merging and entering still work, but the camera does not switch and a full bar
// is not emptied.
void BatteryFactoryGate::Start(const InitArgs& args) {
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
}

void BatteryFactoryGate::Init() {
    _mergeLevel = 0;
    ActivateMergeRequirement(0);
    if (_factoryCharger) _factoryCharger->Init();
    for (const MergeRequirement& entry : _mergeRequirements) SetShown(entry.handModel, false);
}

// Hides every gate model before showing one, so the model of the previous level cannot stay
// visible beside the new one.
void BatteryFactoryGate::ActivateMergeRequirement(int level) {
    _activeRequirementIndex = GetRequirementIndex(level);
    for (const MergeRequirement& entry : _mergeRequirements) SetShown(entry.gateModel, false);
    if (const MergeRequirement* active = ActiveRequirement()) SetShown(active->gateModel, true);
}

// Each entry covers the points from its own start up to, but not including, the next start. With
// requirements 3, 5 and 4 the starts are 0, 3 and 8: 2 points give index 0, 3 points give 1, and
// 20 points stay at 2. An empty list gives 0.
int BatteryFactoryGate::GetRequirementIndex(int level) const {
    const int count = static_cast<int>(_mergeRequirements.size());
    for (int index = 0; index < count; ++index) {
        const int from = GetTotalReqUntil(index);
        if (index == count - 1 && from < level) return index;
        if (from <= level && level < GetTotalReqUntil(index + 1)) return index;
    }
    return 0;
}

// The entry at index itself is left out: with 3, 5 and 4, index 2 gives 8. An index past the end
// gives the sum of the whole list.
int BatteryFactoryGate::GetTotalReqUntil(int index) const {
    int total = 0;
    for (int each = 0; each < index && each < static_cast<int>(_mergeRequirements.size()); ++each) {
        total += _mergeRequirements[static_cast<std::size_t>(each)].requirement;
    }
    return total;
}

// Stores the same starts that GetTotalReqUntil sums on demand: 3, 5 and 4 give 0, 3 and 8. The
// index lookup does not read the stored values.
void BatteryFactoryGate::MergeRequirementChanged() {
    int total = 0;
    for (MergeRequirement& entry : _mergeRequirements) {
        entry.requirementFromStart = total;
        total += entry.requirement;
    }
}

void BatteryFactoryGate::ActivateHand() {
    if (const MergeRequirement* active = ActiveRequirement()) SetShown(active->handModel, true);
}

void BatteryFactoryGate::OnTriggerBegan(Collider& other) {
    const SceneObject& object = other.GetSceneObject();
    if (object.HasTag(Bullet::c_tag)) {
        if (const Ref<Bullet> bullet = Bullet::TryGet(other)) bullet->Stop();
    } else if (object.HasTag("BatteryController")) {
        if (!_isPlayerEntered) MergeBattery(other);
    } else if (object.HasTag("Player")) {
        if (!_isPlayerEntered) TakeRunner(other);
    }
}

void BatteryFactoryGate::MergeBattery(Collider& collider) {
    const Ref<BatteryController> group = collider.GetComponentInParent<BatteryController>();
    if (!group) return;
    // This total counts merge points; the level shown to players comes from ActiveLevel().
    _mergeLevel += group->CurrentMergeLevel();

    // The fill is measured against the level that was active before this battery, so it must come
    // before ActivateMergeRequirement moves the index. With requirements 3 and 5, going from 2 to
    // 4 points gives 4/3, clamped to a full bar, and then the text changes to level 2.
    float fill = 0;
    if (const MergeRequirement* before = ActiveRequirement()) {
        const float from = static_cast<float>(GetTotalReqUntil(_activeRequirementIndex));
        fill = before->requirement > 0
                   ? (static_cast<float>(_mergeLevel) - from) / static_cast<float>(before->requirement)
                   : 1.0f;
        fill = Math::Clamp01(fill);
    }
    if (_progressBarImage) _progressBarImage->fillAmount = fill;

    group->GetSceneObject().SetActive(false);
    if (_factoryCharger) _factoryCharger->Next(group->CurrentLevel());
    ActivateMergeRequirement(_mergeLevel);
    if (_mergeLevelText) _mergeLevelText->SetText(fmt::format("Battery\nLv.{}", ActiveLevel()));
    // The bar has to be seen full for a moment, so emptying it is left to a delayed action.
    if (Math::Approximately(fill, 1) && _player) {
        _player->GetRoutineManager().DoAction(Bind(this,
                                                   [this](bool completed) {
                                                       if (completed && _progressBarImage)
                                                           _progressBarImage->fillAmount = 0;
                                                   }),
                                              FullBarSeconds);
    }
    mergeLevelChanged(ActiveLevel());
}

void BatteryFactoryGate::TakeRunner(Collider& collider) {
    const Ref<Player> player = Player::TryGet(collider);
    if (!player) return;
    // Set only once a Player is found, and not cleared again in this class.
    _isPlayerEntered = true;
    if (_player) {
        if (const Ref<GameComponentData> game = GameComponent::GetForPlayer(*_player))
            game->ActivateBatteryFactoryCam();
    }
    ActivateHand();
    Log::Info("player entered factory gate");

    if (const MergeRequirement* active = ActiveRequirement()) {
        SetShown(active->gateModel, false);
        if (active->achievedModel) {
            active->achievedModel->GetSceneObject().SetActive(true);
            player->HoldBattery(*active->achievedModel, ActiveLevel());
        }
    }
    // Listeners run after the battery has been handed over, and already see IsPlayerEntered() as
    // true.
    playerEntered();
    SetShown(_gateGradient, false);
    SetShown(_progressBar, false);
    if (_mergeLevelText) _mergeLevelText->GetSceneObject().SetActive(false);
}

// Null for an empty list, where index 0 is already out of range, so callers check it before
// touching a model.
const MergeRequirement* BatteryFactoryGate::ActiveRequirement() const {
    const auto index = static_cast<std::size_t>(_activeRequirementIndex);
    return index < _mergeRequirements.size() ? &_mergeRequirements[index] : nullptr;
}

void BatteryFactoryGate::SetShown(const Ref<SceneObject>& object, bool shown) const {
    if (object) object->SetActive(shown);
}

// The base has to start first, since Instance() is read right after it. The prefab needs a
// BatteryFactoryGate, as the result is used at once.
void BatteryFactoryGateComponentData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    Gate = Instance()->GetComponent<BatteryFactoryGate>();
    Gate->Init();
}

}  // namespace Korvel::Shooter
