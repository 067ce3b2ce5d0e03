/*
 * Draws one prize when the level starts, shows it, and pays it out once. Start settles the prize
 * and may show it at once; otherwise a Show input does so later. TryCollect needs a visual, so a
 * collect input that comes before it does nothing. The payment goes to the player's saved
 * progress, not to the level's own score.
 */
#include "frame/level_components/prize_spawner_component.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup {

void PrizeSpawnerComponentData::Describe(Fields<PrizeSpawnerComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_connections", &PrizeSpawnerComponentData::_connections)
        .Add("_parent", &PrizeSpawnerComponentData::_parent)
        .Add("visualRes", &PrizeSpawnerComponentData::visualRes)
        .Add("customIcon", &PrizeSpawnerComponentData::customIcon)
        .Add("visualScale", &PrizeSpawnerComponentData::visualScale)
        .Add("prizePool", &PrizeSpawnerComponentData::prizePool)
        .Add("updateHudWhenCollected", &PrizeSpawnerComponentData::updateHudWhenCollected)
        .Add("autoSpawn", &PrizeSpawnerComponentData::autoSpawn)
        .Add("collectEffect", &PrizeSpawnerComponentData::collectEffect);
}

void PrizeSpawnerComponentData::Start(const InitArgs& args) {
    _parentTR = args.parentTr;
    _collected = false;
    // Drawn before the visual is made, because UpdateVisual reads the icon of the drawn prize. An
    // empty pool gives -1, for which SelectedPrize returns null.
    _selectedPrize = prizePool.empty() ? -1 : Random::Range(0, static_cast<int>(prizePool.size()));
    if (autoSpawn) InitializeVisual(_parentTR);

    // A score prize counts towards the level's total even while it is not shown. Rank 0 matches
    // the rank in Credit, so the total grows by what collecting pays. A multiplier is left out, as
    // its worth depends on the score when it is collected.
    if (const PrizeData* prize = SelectedPrize(); prize && prize->giftType == PrizeData::Type::Score) {
        BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
        player.SetTotalScore(player.TotalScore() + prize->CalculateValue(0));
    }
}

Value PrizeSpawnerComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    if (index == Show) {
        InitializeVisual(_parentTR);
    } else {
        TryCollect();
    }
    return {};
}

Ref<Transform> PrizeSpawnerComponentData::PrefabReference() const {
    return visualRes ? &visualRes->GetTransform() : nullptr;
}

void PrizeSpawnerComponentData::InitializeVisual(const Ref<Transform>& parent) {
    if (!_visual)
        _visual = visualRes ? Instantiate(visualRes) : SceneObject::Create("reward").AddComponent<SpriteRenderer>();
    _visual->GetTransform().SetParent(parent, Keep::LocalPose);
    // Set after the parent, so that the position is relative to that parent.
    _visual->GetTransform().SetLocalPosition(position);
    UpdateVisual();
}

void PrizeSpawnerComponentData::UpdateVisual() {
    // Taken from the prefab and not from the visual, so repeated calls do not compound: a prefab
    // scale of 2 and a visualScale of 1.5 give 3 each time.
    const Vector3 baseScale = visualRes ? visualRes->GetTransform().LocalScale() : Vector3::One();
    _visual->GetTransform().SetLocalScale(baseScale * visualScale);
    const PrizeData* prize = SelectedPrize();
    if (!prize) return;
    // With neither icon, the visual keeps the sprite it came with.
    if (const Ref<Sprite> icon = prize->Icon() ? prize->Icon() : customIcon) _visual->sprite = icon;
}

bool PrizeSpawnerComponentData::TryCollect() {
    if (_collected || !_visual) return false;
    // Set before the effect and the credit, so a collect that they set off in turn cannot pay
    // twice.
    _collected = true;
    collectEffect.SpawnItem(position, _visual->GetTransform().Parent());
    _visual->GetSceneObject().SetActive(false);
    if (const PrizeData* prize = SelectedPrize()) Credit(*prize);
    return true;
}

void PrizeSpawnerComponentData::Credit(const PrizeData& prize) const {
    const BaseLevelPlayer& player = BaseLevelPlayer::Of(*this);
    AGameContext& context = *player.Context();
    prize.ApplyToData(context, context.GameProgressValue(), player.Score(), /*rank=*/0, /*equipIfPossible=*/true);
    // ApplyToData leaves saving to its caller, so it is asked for here, once the progress has
    // changed.
    context.RequestSave();
    if (!updateHudWhenCollected) return;
    if (const Ref<UI::BaseMenu> top = context.GetMenuManager()->TopMenu()) top->Prepare();
}

}  // namespace Korvel::HyperCasualSetup
