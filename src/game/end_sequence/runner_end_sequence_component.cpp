/*
 * Runs a level end made of rows of walls in front of a win car. Start creates the end object
 * inactive and leaves the rest to LateStart, which fetches the car's win sequence, builds the rows
 * and then activates the object. Fallen walls report their row to OnWallFalled, which moves the
 * car's progress bar on. The run ends through FinishGame, where only the first call counts. Other
 * code finds the component through the extra that Start sets on the level player.
 */
#include "game/end_sequence/runner_end_sequence_component.h"

#include "engine/core/world.h"
#include "foundation/utilities/engine_extensions.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_set.h"
#include "game/end_sequence/end_sequence_data.h"
#include "game/end_sequence/high_score_flag.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"
#include "game/road/road_generator_component.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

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
        .Add("winSequenceLineIndex", &RunnerEndSequenceComponentData::winSequenceLineIndex);
    DescribeUpgrades(fields);
}

void RunnerEndSequenceComponentData::Start(const InitArgs& args) {
    _player = args.player;
    _player->SetExtra(std::string(RunnerEndSequenceComponent::c_key), this);
    if (endRes) {
        // Created inactive, so that the end object stays out of play until LateStart has filled it
        // with rows.
        _instance = Instantiate(endRes, {.parent = _player->GetTransform(), .active = false});
        _instance->SetPosition(position);
    }
    _player->GetRoutineManager().DoAction(Bind(this, &RunnerEndSequenceComponentData::LateStart));
    StartUpgrades(_player);
}

void RunnerEndSequenceComponentData::End() {
    StopUpgrades();
}

// The order matters: the win sequence is fetched before Show, which hands it to the walls, and the
// flag is passed on after Show, which creates it. If `complete` is false, no rows are built and
// the instance stays inactive.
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
    // Only the pickups present now earn the bought income.
    TakeMoneys();
}

// May be called again for the same instance: the old children and the list of walls are cleared
// before new ones are built. Without sequence data or a wall prefab it returns before that, and
// leaves what is there untouched.
void RunnerEndSequenceComponentData::Show(Transform& instance, bool isEditorButton) {
    if (!sequenceData || !sequenceData->sequencePrefab) return;
    EngineExtensions::DestroyAllChildren(instance);
    _collectables.clear();
    _highScoreFlag = nullptr;
    // The flag has to exist before the rows, because BuildRow asks it for its row index and places
    // it while laying that row.
    if (!isEditorButton && sequenceData->highScoreFlagPrefab && _player) {
        _highScoreFlag =
            Instantiate(sequenceData->highScoreFlagPrefab, {.parent = instance})->GetComponent<HighScoreFlag>();
        if (_highScoreFlag) _highScoreFlag->Init(*_player);
    }

    _sequenceLength = RowCount();
    // BuildRow advances `place` by reference, so forward distances add up: from a start z of 10,
    // distances of 5 and 8 put the rows at 15 and 23.
    Vector3 place = sequenceData->startOffset;
    for (int row = 0; row < _sequenceLength; ++row) BuildRow(instance, row, place, isEditorButton);
    // A best past the last row (the car, or the rows of a longer end) marks no row here; left in place, the flag would
    // stand across the road at the rows' start.
    if (_highScoreFlag && _highScoreFlag->FlagPosIndex() >= _sequenceLength) {
        _highScoreFlag->GetSceneObject().SetActive(false);
    }
}

// The index is capped by the authored lines: with 10 lines, 6 builds 6 rows, while 20 and -1 both
// build 10.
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

    // Centres the row on `place.x`: three walls 2 apart stand at -2, 0 and 2 from it. A count of 0
    // places no wall, yet the row still takes up its forward distance.
    float x = place.x - line.spaceBetweenCollectables * static_cast<float>(line.count - 1) / 2;
    for (int wall = 0; wall < line.count; ++wall, x += line.spaceBetweenCollectables) {
        SceneObject& object = *Instantiate(sequenceData->sequencePrefab, {.parent = instance});
        object.GetTransform().SetLocalPosition({x, place.y, place.z});
        object.GetTransform().SetLocalRotation(Quaternion::Euler(WallTurn));
        const auto collectable = object.GetComponent<RunnerEndSequenceCollectable>();
        if (!collectable) continue;
        // A preview without a level player gets walls that are placed and listed but not
        // initialised.
        if (_player) {
            collectable->Init(line.amount, sequenceData->collectablePrefab, line.reward, *_player, row, isEditorButton,
                              _winSequence);
        }
        collectable->wallFalled -= Bind(this, &RunnerEndSequenceComponentData::OnWallFalled);
        collectable->wallFalled += Bind(this, &RunnerEndSequenceComponentData::OnWallFalled);
        _collectables.push_back(collectable);
    }
}

// A row counts once, at its first fallen wall, and only if it lies beyond the furthest row counted
// so far. With 4 rows, falls in rows 0, 0 and 1 add 0.25, nothing and 0.25 to the bar.
void RunnerEndSequenceComponentData::OnWallFalled(int index) {
    if (index <= _previousIndex) return;
    _previousIndex = index;
    if (_winSequence && _sequenceLength > 0) _winSequence->AddPercentage(1.0f / static_cast<float>(_sequenceLength));
}

void RunnerEndSequenceComponentData::FinishGame(int index) {
    // Tests whether a row is stored, not its value, so an end at row 0 or at the car (-1) also
    // blocks later calls.
    if (_finishedRow) return;
    // Stored before -1 is replaced below, so that FinishedRow still tells the car from a wall.
    _finishedRow = index;
    if (index == -1) index = winSequenceLineIndex;
    if (_highScoreFlag) _highScoreFlag->OnHighScoreChanged(index);

    FinishRun(OffersMenu());
    if (const auto player = Shooter::Player::GetForPlayer(*_player)) player->OnGameFinish();
}

bool RunnerEndSequenceComponentData::OffersMenu() const {
    if (!_isLevelEditorClose) return false;
    int linearIndex = 0;
    const auto flow = Flow();
    const bool isFirstLevel = flow && flow->TryGetLastOpenedLinearIndex(linearIndex) && linearIndex <= 0;
    // Linear index 0 gives no menu, 3 does. If the index can't be read any more, the level doesn't
    // count as the first and the menu is offered.
    return !isFirstLevel;
}

Value RunnerEndSequenceComponentData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index != ActivateClassicRunnerEndCam || !_player) return {};
    if (const auto game = Shooter::GameComponent::GetForPlayer(*_player)) game->ActivateClassicRunnerEndCam();
    return {};
}

Pose RunnerEndSequenceComponentData::CalculateAnchorPose(const InitArgs& args) const {
    // The scratch tracker is shared by all calls and overwritten by each, so the pose is returned
    // by value and no reference to the tracker may be kept.
    RoadTracker& tracker = World::Get<AnchorScratch>().tracker;
    roadElementData.UpdateTracker(args, tracker);
    return tracker.Current();
}

Ref<RunnerEndSequenceComponentData> RunnerEndSequenceComponent::GetForPlayer(const Core::LevelPlayer& player) {
    return player.GetExtra<RunnerEndSequenceComponentData>(std::string(c_key));
}

}  // namespace Korvel::Runner
