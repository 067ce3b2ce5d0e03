/*
 * Registers itself with the level, then in a delayed step asks for the runner, creates the
 * controls and opens the start menu. The frame routine runs from then on but writes no input until
 * the menu's callback sets `_runningMode`.
 */
#include "game/runner/basic/game_component_basic_runner.h"

#include "frame/levels/base_level_player.h"
#include "frame/screens/level_start_menu.h"
#include "frame/touch/swipe_navigation_control.h"
#include "game/runner/runner_controller.h"

namespace Korvel::BasicRunner {

void GameComponentBasicRunnerData::Describe(Fields<GameComponentBasicRunnerData>& fields) {
    fields.Base<BaseComponent>()
        .Add("connections", &GameComponentBasicRunnerData::_connections)
        .Add("controlPrefab", &GameComponentBasicRunnerData::controlPrefab)
        .Add("runAsPressed", &GameComponentBasicRunnerData::runAsPressed);
}

void GameComponentBasicRunnerData::Start(const InitArgs& args) {
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    // Done here and not in `LateStart`, so that `GetForPlayer` can find it before the delayed
    // step.
    args.player->SetExtra(std::string(GameComponentBasicRunner::c_key), this);
    if (_player) _telemetryModule.TrackLevel(*_player, true);
    args.player->FixedRoutineManager().DoAction(Bind(this, &GameComponentBasicRunnerData::LateStart));
}

void GameComponentBasicRunnerData::LateStart(bool complete) {
    if (!complete) return;
    Core::LevelPlayer& player = *GetLevelPlayer();
    // Without a runner no controls are made and `Update` does nothing, but the menu still opens.
    if (const auto runner = Fire(AskForRunner).AsRef<Transform>()) {
        _character = runner->GetComponent<Runner::RunnerController>();
        if (controlPrefab) _controls = Instantiate(controlPrefab, {.parent = player.GetTransform()});
    }
    player.GetRoutineManager().DoRoutine(Bind(this, &GameComponentBasicRunnerData::Update));
    HyperCasualSetup::UI::LevelStartMenu::OpenMenu(player, 0, Bind(this, [this] { _runningMode = true; }));
}

void GameComponentBasicRunnerData::Update() {
    if (!_runningMode || !_character) return;
    const float steer = _controls ? _controls->Input().x : 0;
    // With `runAsPressed` off it always runs. With it on, a missing control counts as not pressed,
    // so the runner stands still.
    const bool running = !runAsPressed || (_controls && _controls->Pressed());
    _character->input.MoveInput = {steer, running ? 1.0f : 0.0f};
}

Ref<GameComponentBasicRunnerData> GameComponentBasicRunner::GetForPlayer(const Core::LevelPlayer& player) {
    return player.GetExtra<GameComponentBasicRunnerData>(std::string(c_key));
}

}  // namespace Korvel::BasicRunner
