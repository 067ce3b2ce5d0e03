#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "components/spawners/prefab_spawner_component.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/forward.h"
#include "frame/menus/menu_reference.h"
#include "game/shooter/money/level_end_link.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
class ItemGroupData;
class ItemSet;
namespace UI {
class IncrementalMenu;
}
}  // namespace Korvel::HyperCasualSetup

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Shooter {

class LevelEnd;

/// The default level end. At the end line the money ahead comes alive, the gun turns to magnet bullets and a countdown
/// starts; when it runs out, or the treasure is reached, the upgrade menu for income and range opens, and closing it
/// wins the level. A level played without a linear index wins at once instead.
///
/// Outputs 0, 1 and 2 give every pickup its magnet target, fall target and jump position.
class LevelEndComponentData final : public Core::Wired<Core::Components::PrefabSpawnerData>, public Farlisk::ILevelEnd {
public:
    enum Input { EndLine = 0 };

    static void Describe(Fields<LevelEndComponentData>& fields);

    void Start(const InitArgs& args) override;
    void End() override;
    /// Input 0 with a component tagged "Player" is the runner at the end line. Answers nothing.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Acts once.
    void FinishGame() override;
    void DisableLevelEndMenu() override;
    Event<>& LevelEnded() override { return levelEnded; }

    void CreateIncrementalMenu();
    /// Applies the bought steps of the upgrade at `index` of the item set.
    void OnIncrementalStart(int index);
    /// Applies one step of the upgrade just bought at `index`.
    void OnIncrementalUpdate(int index);
    void OnClose(HyperCasualSetup::UI::IncrementalMenu& menu);
    /// Wins the level, once.
    void IncrementalClicked();

    const Ref<Shooter::LevelEnd>& GetLevelEnd() const { return LevelEnd; }
    const std::vector<Ref<Farlisk::Money>>& Moneys() const { return _moneys; }
    bool HasReachedEndLine() const { return _endLineReached; }

    float incrementalMenuOpenDelay = 1.5f;
    IncrementValue incomeValue;
    IncrementValue rangeValue;
    UI::MenuReference incrementalMenuRef;
    Ref<HyperCasualSetup::UI::IncrementalMenu> IncrementalMenu;
    Ref<HyperCasualSetup::ItemSet> incrementalItemSet;
    bool IsLevelEditorClose = false;
    /// Raised when the runner reaches the end line.
    Event<> levelEnded;
    Ref<Shooter::LevelEnd> LevelEnd;

private:
    void LateStart(bool completed);
    void WatchForPlayer();
    void ReachEndLine();
    void OpenIncrementalMenuWhenReady();
    void OpenIncrementalMenu();
    /// The bought steps of the item at `index`, from the saved progress.
    int BoughtSteps(int index) const;
    void AddIncome(int steps);
    void AddRange(int steps);
    void ReleaseMenu();
    Ref<HyperCasualSetup::FlowController> Flow() const;

    std::shared_ptr<Core::ComponentMap> _components;
    Ref<Core::LevelPlayer> _levelPlayer;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    std::vector<Ref<Farlisk::Money>> _moneys;
    std::shared_ptr<HyperCasualSetup::ItemGroupData> _menuItems;  ///< The menu only refers to it.
    RoutineManager::Routine _playerWatch;
    RoutineManager::Routine _waitRoutine;
    std::optional<bool> _fogBefore;
    bool _isIncrementalClicked = false;
    bool _endLineReached = false;
    bool _isFinished = false;
};

struct LevelEndComponent final : Core::ComponentDefinitionOf<LevelEndComponentData> {
    static constexpr std::string_view c_key = Farlisk::ILevelEnd::c_key;

    /// Absent on a level with another end, or before the level end has started.
    static Ref<LevelEndComponentData> GetForPlayer(const Core::LevelPlayer& levelPlayer);
};

}  // namespace Korvel::Shooter
