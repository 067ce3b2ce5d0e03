/*
 * Turns an input into the end of the level and fires the matching output.
 */
#include "frame/level_components/level_manager_component.h"

#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup::Components {

Value LevelManagerComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    constexpr float MenuDelay = 0.5f;
    const bool won = index != Lose;
    // FinishGame raises OnLevelFinish before the output below fires; a refused call fires nothing.
    if (!BaseLevelPlayer::Of(*this).FinishGame(won, MenuDelay)) return {};
    return Fire(won ? Won : Lost, input);
}

}  // namespace Korvel::HyperCasualSetup::Components
