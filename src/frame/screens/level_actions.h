#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "level/support/extras_owner.h"

namespace Korvel::HyperCasualSetup::UI {

/// Appends `action` to the event that a level keeps under `key` among its extras, so that it goes with the level.
template <class... Args>
void AddLevelAction(Core::ExtrasOwner& level, std::string_view key, const Callback<void(Args...)>& action) {
    Event<Args...> actions;
    level.TryGetExtra(key, actions);
    actions += action;
    level.SetExtra(key, Value::Box(std::move(actions)));
}

}  // namespace Korvel::HyperCasualSetup::UI
