#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "frame/menus/menu_reference.h"
#include "game/road/road_element.h"
#include "game/shooter/player/upgrade_types.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::HyperCasualSetup {
class ItemGroupData;
class ItemSet;
}  // namespace Korvel::HyperCasualSetup

namespace Korvel::HyperCasualSetup::UI {
class IncrementalMenu;
}

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Runner {

class EndSequenceData;
class HighScoreFlag;
class RunnerEndSequenceCollectable;
class RunnerEndSequenceWinSequence;

/// The alternative runner end: rows of walls that bullets knock down, each leaving money, and a win car behind them.
/// The run ends at a standing wall or at the car, and the level is won, after the upgrade menu for income and range
/// when the level was opened from the level set and isn't its first.
///
/// The income and range bought earlier count from the start: the range once the runner has its player, and the income
/// on the pickups present when the level starts.
class RunnerEndSequenceComponentData final : public Core::WiredComponent,
                                             public Core::IChild,
                                             public Core::IRotationOwner {
public:
    enum Input { ActivateClassicRunnerEndCam = 0 };
    enum Output { AskForWinSequence = 0 };

    static void Describe(Fields<RunnerEndSequenceComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override;
    void LateStart(bool complete);
    /// Builds the rows under `instance`. An editor's preview makes no flag and needs no level.
    void Show(Transform& instance, bool isEditorButton);
    void OnWallFalled(int index);
    /// Ends the run at row `index`, or -1 for the car; once only.
    void FinishGame(int index);
    void CreateIncrementalMenu();
    /// Applies every bought step of the upgrade at menu position `index`.
    void OnIncrementalStart(int index);
    /// Applies one step just bought.
    void OnIncrementalUpdate(int index);
    void OnClose(HyperCasualSetup::UI::IncrementalMenu& menu);
    /// Wins the level; once only.
    void IncrementalClicked();
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// The road's pose at the component's road position.
    Pose CalculateAnchorPose(const InitArgs& args) const;
    Ref<Transform> PrefabReference() const override { return endRes; }
    ElementReference Parent() const override { return roadElementData.roadGenerator; }
    void SetParent(ElementReference) override {}
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    const Ref<EndSequenceData>& SequenceData() const { return sequenceData; }
    const Ref<HyperCasualSetup::UI::IncrementalMenu>& GetIncrementalMenu() const { return _incrementalMenu; }
    const Ref<HighScoreFlag>& GetHighScoreFlag() const { return _highScoreFlag; }
    const std::vector<Ref<RunnerEndSequenceCollectable>>& Collectables() const { return _collectables; }
    const Ref<Transform>& Instance() const { return _instance; }
    bool IsLevelEditorClose() const { return _isLevelEditorClose; }
    int SequenceLength() const { return _sequenceLength; }

    RoadElementData roadElementData;
    Quaternion rotation;
    Ref<EndSequenceData> sequenceData;
    Ref<Transform> endRes;          ///< The end object, which holds the rows along its +z.
    int winSequenceLineIndex = -1;  ///< Rows to build; -1 builds them all.
    float incrementalMenuOpenDelay = 1.5f;
    Shooter::IncrementValue incomeValue;
    Shooter::IncrementValue rangeValue;
    UI::MenuReference incrementalMenuRef;
    Ref<HyperCasualSetup::ItemSet> incrementalItemSet;

private:
    Ref<HyperCasualSetup::BaseLevelPlayer> BaseLevel() const;
    Ref<HyperCasualSetup::FlowController> Flow() const;
    int RowCount() const;
    void BuildRow(Transform& instance, int row, Vector3& place, bool isEditorButton);
    void WatchForPlayer();
    void OpenIncrementalMenuWhenReady();
    void OpenIncrementalMenu();
    void ReleaseMenu();
    int BoughtSteps(int index) const;
    void AddIncome(int steps) const;
    void AddRange(int steps) const;

    std::vector<Ref<RunnerEndSequenceCollectable>> _collectables;
    Ref<Transform> _instance;
    Ref<Core::LevelPlayer> _player;
    Ref<HyperCasualSetup::UI::IncrementalMenu> _incrementalMenu;
    std::shared_ptr<HyperCasualSetup::ItemGroupData> _menuItems;
    Ref<HighScoreFlag> _highScoreFlag;
    bool _isLevelEditorClose = false;
    std::vector<Ref<Farlisk::Money>> _moneys;
    bool _isIncrementalClicked = false;
    bool _isFinished = false;
    Ref<RunnerEndSequenceWinSequence> _winSequence;
    int _previousIndex = -1;
    int _sequenceLength = 0;
    RoutineManager::Routine _playerWatch;
    RoutineManager::Routine _menuWait;
};

struct RunnerEndSequenceComponent final : Core::ComponentDefinitionOf<RunnerEndSequenceComponentData> {
    /// The level extra it registers under.
    static constexpr std::string_view c_key = "c_alternative_runner";

    static Ref<RunnerEndSequenceComponentData> GetForPlayer(const Core::LevelPlayer& player);
};

}  // namespace Korvel::Runner
