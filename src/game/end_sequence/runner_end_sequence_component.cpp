#include "game/end_sequence/runner_end_sequence_component.h"

#include "economy/upgrades/incremental_menu.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene.h"
#include "foundation/utilities/engine_extensions.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"
#include "frame/levels/base_level_player.h"
#include "frame/screens/game_hud.h"
#include "game/end_sequence/end_sequence_data.h"
#include "game/end_sequence/high_score_flag.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"
#include "game/road/road_generator_component.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

/// Seconds from the end of the run to the flow's next screen, without an upgrade menu.
constexpr float FinishMenuDelay = 0.5f;
/// Walls face the runner that comes along the end object's +z.
constexpr Vector3 WallTurn{0, 180, 0};

/// Serves the anchor poses of editors' previews.
struct AnchorScratch {
    RoadTracker tracker;
};

}  // namespace

void RunnerEndSequenceComponentData::Describe(Fields<RunnerEndSequenceComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("connections", &RunnerEndSequenceComponentData::_connections)
        .Add("roadElementData", &RunnerEndSequenceComponentData::roadElementData)
        .Add("rotation", &RunnerEndSequenceComponentData::rotation)
        .Add("sequenceData", &RunnerEndSequenceComponentData::sequenceData)
        .Add("endRes", &RunnerEndSequenceComponentData::endRes)
        .Add("winSequenceLineIndex", &RunnerEndSequenceComponentData::winSequenceLineIndex)
        .Add("incrementalMenuOpenDelay", &RunnerEndSequenceComponentData::incrementalMenuOpenDelay)
        .Add("incomeValue", &RunnerEndSequenceComponentData::incomeValue)
        .Add("rangeValue", &RunnerEndSequenceComponentData::rangeValue)
        .Add("incrementalMenuRef", &RunnerEndSequenceComponentData::incrementalMenuRef)
        .Add("incrementalItemSet", &RunnerEndSequenceComponentData::incrementalItemSet);
}

void RunnerEndSequenceComponentData::Start(const InitArgs& args) {
    _player = args.player;
    _player->SetExtra(std::string(RunnerEndSequenceComponent::c_key), this);
    if (endRes) {
        _instance = Instantiate(endRes, {.parent = _player->GetTransform(), .active = false});
        _instance->SetPosition(position);
    }
    _player->GetRoutineManager().DoAction(Bind(this, &RunnerEndSequenceComponentData::LateStart));
    WatchForPlayer();
}

void RunnerEndSequenceComponentData::End() {
    _playerWatch.Stop();
    _menuWait.Stop();
    ReleaseMenu();
}

void RunnerEndSequenceComponentData::LateStart(bool complete) {
    if (!complete) return;
    if (const auto car = Fire(AskForWinSequence).AsRef<Transform>()) {
        _winSequence = car->GetComponent<RunnerEndSequenceWinSequence>();
    }
    if (_instance) {
        Show(*_instance, false);
        if (_winSequence) _winSequence->SetHighScoreFlag(_highScoreFlag);
        _instance->GetSceneObject().SetActive(true);
    }
    int linearIndex = 0;
    const auto flow = Flow();
    _isLevelEditorClose = flow && flow->TryGetLastOpenedLinearIndex(linearIndex);
    _moneys = Scene::FindComponents<Farlisk::Money>();
    // Only the pickups present now earn the bought income.
    AddIncome(BoughtSteps(incomeValue.index));
}

void RunnerEndSequenceComponentData::Show(Transform& instance, bool isEditorButton) {
    if (!sequenceData || !sequenceData->sequencePrefab) return;
    EngineExtensions::DestroyAllChildren(instance);
    _collectables.clear();
    _highScoreFlag = nullptr;
    if (!isEditorButton && sequenceData->highScoreFlagPrefab && _player) {
        _highScoreFlag =
            Instantiate(sequenceData->highScoreFlagPrefab, {.parent = instance})->GetComponent<HighScoreFlag>();
        if (_highScoreFlag) _highScoreFlag->Init(*_player);
    }

    _sequenceLength = RowCount();
    Vector3 place = sequenceData->startOffset;
    for (int row = 0; row < _sequenceLength; ++row) BuildRow(instance, row, place, isEditorButton);
}

int RunnerEndSequenceComponentData::RowCount() const {
    const int lines = static_cast<int>(sequenceData->lines.size());
    return winSequenceLineIndex == -1 ? lines : std::min(winSequenceLineIndex, lines);
}

void RunnerEndSequenceComponentData::BuildRow(Transform& instance, int row, Vector3& place, bool isEditorButton) {
    const EndSequenceData::LineData& line = sequenceData->lines[row];
    place.z += line.forwardDistance;
    if (_highScoreFlag && row == _highScoreFlag->FlagPosIndex()) {
        const Vector3 offset = sequenceData->highScoreFlagOffset;
        _highScoreFlag->GetTransform().SetLocalPosition({offset.x, offset.y, place.z + offset.z});
    }

    float x = place.x - line.spaceBetweenCollectables * static_cast<float>(line.count - 1) / 2;
    for (int wall = 0; wall < line.count; ++wall, x += line.spaceBetweenCollectables) {
        SceneObject& object = *Instantiate(sequenceData->sequencePrefab, {.parent = instance});
        object.GetTransform().SetLocalPosition({x, place.y, place.z});
        object.GetTransform().SetLocalRotation(Quaternion::Euler(WallTurn));
        const auto collectable = object.GetComponent<RunnerEndSequenceCollectable>();
        if (!collectable) continue;
        if (_player) {
            collectable->Init(line.amount, sequenceData->collectablePrefab, line.reward, *_player, row, isEditorButton,
                              _winSequence);
        }
        collectable->wallFalled -= Bind(this, &RunnerEndSequenceComponentData::OnWallFalled);
        collectable->wallFalled += Bind(this, &RunnerEndSequenceComponentData::OnWallFalled);
        _collectables.push_back(collectable);
    }
}

void RunnerEndSequenceComponentData::OnWallFalled(int index) {
    if (index <= _previousIndex) return;
    _previousIndex = index;
    if (_winSequence && _sequenceLength > 0) _winSequence->AddPercentage(1.0f / static_cast<float>(_sequenceLength));
}

void RunnerEndSequenceComponentData::FinishGame(int index) {
    if (std::exchange(_isFinished, true)) return;
    if (index == -1) index = winSequenceLineIndex;
    if (_highScoreFlag) _highScoreFlag->OnHighScoreChanged(index);

    const auto level = BaseLevel();
    int linearIndex = 0;
    const auto flow = Flow();
    if (_isLevelEditorClose && !(flow && flow->TryGetLastOpenedLinearIndex(linearIndex) && linearIndex <= 0)) {
        _player->GetRoutineManager().DoAction(Bind(this,
                                                   [this](bool completed) {
                                                       if (completed) CreateIncrementalMenu();
                                                   }),
                                              incrementalMenuOpenDelay);
    } else if (level) {
        level->FinishGame(true, FinishMenuDelay);
    }
    if (const auto player = Shooter::Player::GetForPlayer(*_player)) player->OnGameFinish();
}

void RunnerEndSequenceComponentData::CreateIncrementalMenu() {
    OpenIncrementalMenuWhenReady();
}

void RunnerEndSequenceComponentData::OnIncrementalStart(int index) {
    Log::Info("inc start");
    const int steps = BoughtSteps(index);
    if (index == incomeValue.index) AddIncome(steps);
    if (index == rangeValue.index) AddRange(steps);
}

void RunnerEndSequenceComponentData::OnIncrementalUpdate(int index) {
    Log::Info("inc update");
    if (index == incomeValue.index) AddIncome(1);
    if (index == rangeValue.index) AddRange(1);
}

void RunnerEndSequenceComponentData::OnClose(HyperCasualSetup::UI::IncrementalMenu& menu) {
    menu.handleClose -= Bind(this, &RunnerEndSequenceComponentData::OnClose);
    IncrementalClicked();
}

void RunnerEndSequenceComponentData::IncrementalClicked() {
    if (std::exchange(_isIncrementalClicked, true)) return;
    Log::Info("level end incremental");
    if (const auto level = BaseLevel()) level->FinishGame(true, FinishMenuDelay);
}

Value RunnerEndSequenceComponentData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index != ActivateClassicRunnerEndCam || !_player) return {};
    if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) game->ActivateClassicRunnerEndCam();
    return {};
}

Pose RunnerEndSequenceComponentData::CalculateAnchorPose(const InitArgs& args) const {
    RoadTracker& tracker = World::Get<AnchorScratch>().tracker;
    roadElementData.UpdateTracker(args, tracker);
    return tracker.Current();
}

Ref<HyperCasualSetup::BaseLevelPlayer> RunnerEndSequenceComponentData::BaseLevel() const {
    return _player.As<HyperCasualSetup::BaseLevelPlayer>();
}

Ref<HyperCasualSetup::FlowController> RunnerEndSequenceComponentData::Flow() const {
    const auto level = BaseLevel();
    const auto context = level ? level->Context() : nullptr;
    return context ? context->GetMenuManager() : nullptr;
}

// The bought range reaches the gun as soon as the game has given the runner its player, whichever starts first.
void RunnerEndSequenceComponentData::WatchForPlayer() {
    _playerWatch = _player->GetRoutineManager().DoRoutine(Bind(this, [this] {
        if (!Shooter::Player::GetForPlayer(*_player)) return;
        _playerWatch.Stop();
        AddRange(BoughtSteps(rangeValue.index));
    }));
}

// A push is refused while another menu is on top, as during a pause: the menu waits for the heads-up display.
void RunnerEndSequenceComponentData::OpenIncrementalMenuWhenReady() {
    _menuWait.Stop();
    _menuWait = _player->GetRoutineManager().DoRoutine(Bind(this, [this] {
        const auto flow = Flow();
        if (!flow) return;
        const auto hud = flow->CurrentHud();
        if (hud ? !flow->IsTopAndReady(hud) : flow->IsBusy()) return;
        _menuWait.Stop();
        OpenIncrementalMenu();
    }));
}

void RunnerEndSequenceComponentData::OpenIncrementalMenu() {
    _incrementalMenu = incrementalMenuRef.GetTypedSafe<HyperCasualSetup::UI::IncrementalMenu>();
    if (!_incrementalMenu) {
        // With nothing to buy, the level is won at once.
        IncrementalClicked();
        return;
    }
    if (!Flow()->PushMenu(_incrementalMenu, {}, true)) {
        OpenIncrementalMenuWhenReady();
        return;
    }
    _menuItems = HyperCasualSetup::ItemGroupData::Create(incrementalItemSet);
    _incrementalMenu->Prepare(*_menuItems);
    _incrementalMenu->onIncrementalUpdate.SubscribeOnce(
        Bind(this, &RunnerEndSequenceComponentData::OnIncrementalUpdate));
    _incrementalMenu->handleClose.SubscribeOnce(Bind(this, &RunnerEndSequenceComponentData::OnClose));
    // The income and range buttons, where the menu shows them.
    for (const int index : {0, 1}) {
        if (index < _incrementalMenu->buttons.Count()) _incrementalMenu->RefreshButtonVisual(index);
    }
}

void RunnerEndSequenceComponentData::ReleaseMenu() {
    if (!_incrementalMenu) return;
    _incrementalMenu->onIncrementalUpdate -= Bind(this, &RunnerEndSequenceComponentData::OnIncrementalUpdate);
    _incrementalMenu->handleClose -= Bind(this, &RunnerEndSequenceComponentData::OnClose);
    Destroy(_incrementalMenu->GetSceneObject());
    _incrementalMenu = nullptr;
}

int RunnerEndSequenceComponentData::BoughtSteps(int index) const {
    const auto level = BaseLevel();
    const auto context = level ? level->Context() : nullptr;
    if (!context || !incrementalItemSet) return 0;
    return context->GameProgressValue().GetQuantityItemSet(*incrementalItemSet)[index];
}

void RunnerEndSequenceComponentData::AddIncome(int steps) const {
    for (int step = 0; step < steps; ++step) {
        for (const Ref<Farlisk::Money>& money : _moneys) {
            if (money) money->IncrementMultiplier += incomeValue.value;
        }
    }
}

void RunnerEndSequenceComponentData::AddRange(int steps) const {
    const auto player = Shooter::Player::GetForPlayer(*_player);
    if (!player) return;
    for (int step = 0; step < steps; ++step) {
        player->ApplyNewValue({Shooter::GateUpgradeType::Range, rangeValue.value}, false);
    }
}

Ref<RunnerEndSequenceComponentData> RunnerEndSequenceComponent::GetForPlayer(const Core::LevelPlayer& player) {
    return player.GetExtra<RunnerEndSequenceComponentData>(std::string(c_key));
}

}  // namespace Korvel::Runner
