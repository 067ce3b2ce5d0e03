/*
 * Schedules a single signal for the start of a level, through the player's fixed routine manager.
 */
#include "components/logic/map_event_component.h"

#include "engine/core/time.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void MapEventData::Start(const InitArgs& args) {
    if (_connections.GetConnectionCount(LevelStarted) == 0) return;
    // With a step of 0.02 s the delay is 0.021 s.
    const float justOverOneStep = Time::FixedDelta() + 0.001f;
    args.player->FixedRoutineManager().DoAction(Bind(this, [this] { Fire(LevelStarted); }), justOverOneStep);
}

}  // namespace Korvel::Core::Components
