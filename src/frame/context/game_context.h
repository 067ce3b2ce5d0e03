#pragma once

#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup {

/// The context of a game with no ads and no analytics, and the base of those that have them.
class GameContext : public AGameContext {};

}  // namespace Korvel::HyperCasualSetup
