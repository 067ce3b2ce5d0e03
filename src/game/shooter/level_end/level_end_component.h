#pragma once

#include <memory>
#include <optional>

#include "components/spawners/prefab_spawner_component.h"
#include "game/shooter/level_end/end_upgrade_menu.h"
#include "game/shooter/money/level_end_link.h"

namespace Korvel::Shooter {

class LevelEnd;

/// The default level end. At the end line the money ahead comes alive, the gun turns to magnet bullets and a countdown
/// starts; when it runs out, or the treasure is reached, the upgrade menu for income and range opens, and closing it
/// wins the level. A level played without a linear index wins at once instead.
///
/// Outputs 0, 1 and 2 give every pickup its magnet target, fall target and jump position.
class LevelEndComponentData final : public Core::Wired<Core::Components::PrefabSpawnerData>,
                                    public Farlisk::ILevelEnd,
                                    public EndUpgradeMenu {
public:
    enum Input { EndLine = 0 };

    static void Describe(Fields<LevelEndComponentData>& fields);

    /// Closing the upgrade menu shows the flow's next screen at once.
    LevelEndComponentData() : EndUpgradeMenu(0) {}

    void Start(const InitArgs& args) override;
    void End() override;
    /// Input 0 with a component tagged "Player" is the runner at the end line. Answers nothing.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Acts once.
    void FinishGame() override;
    void DisableLevelEndMenu() override;
    Event<>& LevelEnded() override { return levelEnded; }

    const Ref<Shooter::LevelEnd>& GetLevelEnd() const { return LevelEnd; }
    bool HasReachedEndLine() const { return _endLineReached; }
    /// From the end line ahead to the chest not yet collected, in world units; absent without one.
    std::optional<float> ChestDistance() const;
    /// Whether the chest has come to its zone: it is opening, or open.
    bool ChestReached() const;

    bool IsLevelEditorClose = false;
    /// Raised when the runner reaches the end line.
    Event<> levelEnded;
    Ref<Shooter::LevelEnd> LevelEnd;

private:
    void LateStart(bool completed);
    void ReachEndLine();

    std::shared_ptr<Core::ComponentMap> _components;
    Ref<Core::LevelPlayer> _levelPlayer;
    std::optional<bool> _fogBefore;
    bool _endLineReached = false;
    bool _isFinished = false;
};

struct LevelEndComponent final : Core::ComponentDefinitionOf<LevelEndComponentData> {
    static constexpr std::string_view c_key = Farlisk::ILevelEnd::c_key;

    /// Absent on a level with another end, or before the level end has started.
    static Ref<LevelEndComponentData> GetForPlayer(const Core::LevelPlayer& levelPlayer);
};

}  // namespace Korvel::Shooter
