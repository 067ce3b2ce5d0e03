/*
 * A trigger, from outside or at the start, fires one output and sends the answer out on another.
 */
#include "components/logic/get_and_fire_component.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void GetAndFireData::Describe(Fields<GetAndFireData>& fields) {
    fields.Base<WiredComponent>().Add("triggerAtStart", &GetAndFireData::triggerAtStart);
}

void GetAndFireData::Start(const InitArgs& args) {
    // The relay is handed to the player's fixed routine manager instead of being called directly
    // within `Start`.
    if (triggerAtStart) args.player->FixedRoutineManager().DoAction(Bind(this, &GetAndFireData::Relay));
}

Value GetAndFireData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == Trigger) Relay();
    return {};
}

}  // namespace Korvel::Core::Components
