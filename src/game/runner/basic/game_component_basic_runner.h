#pragma once

#include <string_view>

#include "economy/analytics/telemetry_module.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::UI {
class SwipeNavigationControl;
}

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::BasicRunner {

/// The game of a plain runner: after the level's start menu, it steers the runner by a swipe control and runs it on.
/// The level's start and result go to the analytics.
class GameComponentBasicRunnerData final : public Core::WiredComponent {
public:
    enum Output { AskForRunner = 0 };

    static void Describe(Fields<GameComponentBasicRunnerData>& fields);

    void Start(const InitArgs& args) override;
    void LateStart(bool complete);
    /// Every frame; writes the runner's input once the level has started.
    void Update();

    const Ref<UI::SwipeNavigationControl>& Controls() const { return _controls; }
    void SetControls(const Ref<UI::SwipeNavigationControl>& controls) { _controls = controls; }
    const Ref<Runner::RunnerController>& Character() const { return _character; }
    bool RunningMode() const { return _runningMode; }

    Ref<UI::SwipeNavigationControl> controlPrefab;
    bool runAsPressed = false;  ///< It runs only while a finger is down.

private:
    Telemetry::TelemetryModule _telemetryModule;
    Ref<UI::SwipeNavigationControl> _controls;
    Ref<Runner::RunnerController> _character;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    bool _runningMode = false;
};

struct GameComponentBasicRunner final : Core::ComponentDefinitionOf<GameComponentBasicRunnerData> {
    /// The level extra it is kept under; a level has one game component.
    static constexpr std::string_view c_key = "kw_gc";

    static Ref<GameComponentBasicRunnerData> GetForPlayer(const Core::LevelPlayer& player);
};

}  // namespace Korvel::BasicRunner
