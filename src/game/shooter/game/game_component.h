#pragma once

#include <stack>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "frame/items/item_set.h"
#include "frame/levels/base_level_player.h"
#include "game/shooter/player/upgrade_types.h"
#include "level/model/component_definition.h"

namespace Korvel::UI {
class SwipeNavigationControl;
}

namespace Korvel::HyperCasualSetup::UI {
class GameOverMenu;
class IncrementalMenu;
}  // namespace Korvel::HyperCasualSetup::UI

namespace Korvel::Telemetry {
class TelemetryModule;
}

namespace Korvel::Runner {
class RoadCameraData;
class RunnerController;
}  // namespace Korvel::Runner

namespace Korvel::Farlisk {
class CharacterMoneyVisualizer;
}

namespace Korvel::Shooter {

class Player;

/// One camera shake in progress; records are pooled.
struct CameraShakeModule {
    void Init(Ref<Runner::RoadCameraData> shaken, float shakeMagnitude, Callback<void()> finished);

    Callback<void()> onFinished;
    Ref<Runner::RoadCameraData> camera;
    float magnitude = 0;
};

/// Runs one level of the shooter: wires the runner, its player and the cameras, steers the runner from the swipe
/// control, credits collected money, shakes the camera and applies the upgrades bought before the run.
///
/// Outputs: 0 answers with the runner's transform; 1 to 5 with the default, battery factory, level end, runner end
/// sequence and classic runner end cameras.
class GameComponentData final : public Core::BaseComponent {
public:
    enum Output {
        AskForRunner = 0,
        AskForDefaultCam = 1,
        AskForBatteryFactoryCam = 2,
        AskForLevelEndCam = 3,
        AskForRunnerEndSeqCam = 4,
        AskForClassicRunnerEndCam = 5
    };

    static void Describe(Fields<GameComponentData>& fields);

    void Start(const InitArgs& args) override;
    LogicConnections* Connections() override { return &connections; }
    void SetConnections(const LogicConnections& value) override { connections = value; }

    /// Shows money popup `v` on the player and, with `useMoney`, credits `money` to the coin balance. `position` is
    /// not used.
    void UpdateMoney(int v, Vector3 position, float money, bool useMoney);
    /// Shakes the default camera, whichever is active, by up to `magnitude` units for `time` seconds.
    void AddCameraShake(float magnitude, float time);

    void ActivateDefaultCam() { ActivateOnly(DefaultCamera); }
    void ActivateBatteryFactoryCam() { ActivateOnly(BatteryFactoryCamera); }
    void ActivateLevelEndCam() { ActivateOnly(LevelEndCamera); }
    void ActivateRunnerEndSeqCam() { ActivateOnly(RunnerEndSeqCamera); }
    void ActivateClassicRunnerEndCam() { ActivateOnly(ClassicRunnerEndCamera); }

    /// Applies the steps of upgrade item `index` bought so far.
    void OnIncrementalStart(int index);
    /// Applies the step just bought at position `index` of an upgrade menu.
    void OnIncrementalUpdate(HyperCasualSetup::UI::IncrementalMenu& menu, int index);

    static bool IsThisInteger(float value);

    const Ref<UI::SwipeNavigationControl>& Controls() const { return _controls; }
    const Ref<Shooter::Player>& Player() const { return _playerObject; }
    const Ref<Runner::RunnerController>& Character() const { return _character; }
    bool IsLevelEditorClose() const { return _isLevelEditorClose; }
    bool RunningMode() const { return _runningMode; }
    float LevelScore() const { return _levelScore; }
    Ref<Farlisk::CharacterMoneyVisualizer> CharacterMoneyVisualizer() const;

    LogicConnections connections;
    std::vector<int> weaponModelChangeLevels;  ///< Bought damage steps at which the gun moves on a model, ascending.
    IncrementValue _fireRateValue;
    IncrementValue _damageValue;
    Ref<UI::SwipeNavigationControl> controlPrefab;
    bool runAsPressed = false;  ///< Runs forward only while a finger is down.
    Ref<HyperCasualSetup::ItemSet> _itemSet;

    Ref<Runner::RoadCameraData> DefaultCamera;
    Ref<Runner::RoadCameraData> BatteryFactoryCamera;
    Ref<Runner::RoadCameraData> LevelEndCamera;
    Ref<Runner::RoadCameraData> RunnerEndSeqCamera;
    Ref<Runner::RoadCameraData> ClassicRunnerEndCamera;

private:
    void LateStart(bool completed);
    void WireRunner();
    void WireCameras();
    void OnLevelStart();
    void Update();
    void ActivateOnly(const Ref<Runner::RoadCameraData>& active);
    void ApplyPurchase(const HyperCasualSetup::ItemPath& path, int index);
    void OnLevelFinished(HyperCasualSetup::BaseLevelPlayer& levelPlayer,
                         HyperCasualSetup::BaseLevelPlayer::LevelFinishParams params);
    void LevelFailChecker(HyperCasualSetup::BaseLevelPlayer& levelPlayer, bool success);
    void LevelFinishSuccess(HyperCasualSetup::UI::GameOverMenu& menu);
    void ApplyUpgrade(GateUpgradeType type, float value, int times);
    int BoughtCount(int index) const;
    void Shake(const CameraShakeModule& shake);

    std::shared_ptr<Core::ComponentMap> _components;
    std::shared_ptr<Telemetry::TelemetryModule> _telemetryModule;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    Ref<UI::SwipeNavigationControl> _controls;
    Ref<Runner::RunnerController> _character;
    Ref<Shooter::Player> _playerObject;
    bool _isLevelEditorClose = false;
    bool _runningMode = false;
    float _levelScore = 0;
    std::stack<std::shared_ptr<CameraShakeModule>> _cameraShakePool;
};

/// The definition of the game component; every game object finds the level's one through `GetForPlayer`.
struct GameComponent final : Core::ComponentDefinitionOf<GameComponentData> {
    static constexpr std::string_view c_key = "kw_gc";

    /// Absent until the level's game component has started.
    static Ref<GameComponentData> GetForPlayer(const Core::LevelPlayer& levelPlayer);
};

}  // namespace Korvel::Shooter
