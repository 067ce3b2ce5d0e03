/*
 * Finds the level end and the end-piece counter among a level player's extras, each under the key
 * its interface declares.
 */
#include "game/shooter/money/level_end_link.h"

#include "level/player/level_player.h"

namespace Korvel::Farlisk {

Ref<ILevelEnd> ILevelEnd::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<ILevelEnd>(std::string(c_key));
}

Ref<IEndPieceCounter> IEndPieceCounter::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<IEndPieceCounter>(std::string(c_key));
}

}  // namespace Korvel::Farlisk
