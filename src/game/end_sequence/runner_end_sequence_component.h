#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/road/road_element.h"
#include "game/shooter/level_end/end_upgrade_menu.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Runner {

class EndSequenceData;
class HighScoreFlag;
class RunnerEndSequenceCollectable;
class RunnerEndSequenceWinSequence;

/// The alternative runner end: rows of walls that bullets knock down, each leaving money, and a win car behind them.
/// The run ends at a standing wall or at the car, and the level is won, after the upgrade menu for income and range
/// when the level was opened from the level set and isn't its first.
class RunnerEndSequenceComponentData final : public Core::WiredComponent,
                                             public Core::IChild,
                                             public Core::IRotationOwner,
                                             public Shooter::EndUpgradeMenu {
public:
    /// The runner comes to the walls: their camera takes over.
    enum Input { ActivateClassicRunnerEndCam = 0 };
    enum Output { AskForWinSequence = 0 };

    static void Describe(Fields<RunnerEndSequenceComponentData>& fields);

    /// Closing the upgrade menu shows the flow's next screen after half a second.
    RunnerEndSequenceComponentData() : EndUpgradeMenu(0.5f) {}

    void Start(const InitArgs& args) override;
    void End() override;
    void LateStart(bool complete);
    /// Builds the rows under `instance`. An editor's preview makes no flag and needs no level.
    void Show(Transform& instance, bool isEditorButton);
    void OnWallFalled(int index);
    /// Ends the run at row `index`, or -1 for the car; once only.
    void FinishGame(int index);
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// The road's pose at the component's road position.
    Pose CalculateAnchorPose(const InitArgs& args) const;
    Ref<Transform> PrefabReference() const override { return endRes; }
    ElementReference Parent() const override { return roadElementData.roadGenerator; }
    void SetParent(ElementReference) override {}
    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }

    const Ref<EndSequenceData>& SequenceData() const { return sequenceData; }
    const Ref<HighScoreFlag>& GetHighScoreFlag() const { return _highScoreFlag; }
    const std::vector<Ref<RunnerEndSequenceCollectable>>& Collectables() const { return _collectables; }
    const Ref<Transform>& Instance() const { return _instance; }
    bool IsLevelEditorClose() const { return _isLevelEditorClose; }
    int SequenceLength() const { return _sequenceLength; }
    /// The row that the run ended at, as `FinishGame` was given it (-1 for the car); none while the run goes on.
    std::optional<int> FinishedRow() const { return _finishedRow; }

    RoadElementData roadElementData;
    Quaternion rotation;
    Ref<EndSequenceData> sequenceData;
    Ref<Transform> endRes;          ///< The end object, which holds the rows along its +z.
    int winSequenceLineIndex = -1;  ///< Rows to build; -1 builds them all.

private:
    int RowCount() const;
    void BuildRow(Transform& instance, int row, Vector3& place, bool isEditorButton);
    /// The menu is offered when the level was opened from the level set and isn't its first.
    bool OffersMenu() const;

    std::vector<Ref<RunnerEndSequenceCollectable>> _collectables;
    Ref<Transform> _instance;
    Ref<Core::LevelPlayer> _player;
    Ref<HighScoreFlag> _highScoreFlag;
    bool _isLevelEditorClose = false;
    std::optional<int> _finishedRow;
    Ref<RunnerEndSequenceWinSequence> _winSequence;
    int _previousIndex = -1;
    int _sequenceLength = 0;
};

struct RunnerEndSequenceComponent final : Core::ComponentDefinitionOf<RunnerEndSequenceComponentData> {
    /// The level extra it registers under.
    static constexpr std::string_view c_key = "c_alternative_runner";

    static Ref<RunnerEndSequenceComponentData> GetForPlayer(const Core::LevelPlayer& player);
};

}  // namespace Korvel::Runner
