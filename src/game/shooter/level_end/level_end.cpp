/*
 * Plays the end of the run: PlayLevelEnd shows the menu, adds this object to the runner as a
 * modifier, switches the camera and sets the bullets' lifetime, after which Modify holds the speed
 * at 0. Start must run first, since it supplies the level player.
 */
#include "game/shooter/level_end/level_end.h"

#include "game/runner/runner_controller.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/player/gun.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void LevelEnd::Describe(Fields<LevelEnd>& fields) {
    fields.Add("_levelEndMenuRef", &LevelEnd::_levelEndMenuRef)
        .Add("_collectibleFallTrigger", &LevelEnd::_collectibleFallTrigger);
}

void LevelEnd::Start(const InitArgs& args) {
    _player = args.player;
    _isInLevelEnd = false;
}

void LevelEnd::PlayLevelEnd(float totalBatteryLevel) {
    // The menu is optional; without its reference the runner still stops and the camera still
    // switches.
    if (_levelEndMenuRef) {
        LevelEndMenu = Instantiate(_levelEndMenuRef, {.parent = _player->GetTransform()});
        LevelEndMenu->Init(*_player, totalBatteryLevel);
        LevelEndMenu->SetEnabled();
    }
    const Ref<Player> player = Player::GetForPlayer(*_player);
    if (player && player->RunnerController()) player->RunnerController()->AddModifier(Retain(*this));
    // Never cleared: the runner stands still from here on.
    _isInLevelEnd = true;
    if (const Ref<GameComponentData> game = GameComponent::GetForPlayer(*_player)) game->ActivateLevelEndCam();
    if (player) player->GetGun().GetBulletData()->SetLifetime(EndBulletLifetime);
}

bool LevelEnd::Modify(float, Runner::MoveData& data, Pose&, Runner::RunnerController&) {
    // The speed is zeroed whatever the flag says; the flag only decides the result.
    data.speed = 0;
    return _isInLevelEnd;
}

}  // namespace Korvel::Shooter
