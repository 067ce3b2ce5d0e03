/*
 * Reads one remote text as a number when the level starts, keeps it, and passes it into the
 * level's wiring by itself, on a send input or as the answer to another input.
 */
#include "economy/analytics/remote_config_component.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "level/player/level_player.h"
#include "services/remote_values.h"

namespace Korvel::Telemetry {

void RemoteConfigComponentData::Describe(Fields<RemoteConfigComponentData>& fields) {
    fields.Base<Core::WiredComponent>()
        .Add("configName", &RemoteConfigComponentData::configName)
        .Add("autoTrigger", &RemoteConfigComponentData::autoTrigger);
}

void RemoteConfigComponentData::Start(const InitArgs& /*args*/) {
    // An exception leaves _value as it was, 0 on a first start. The level goes on with a warning,
    // and the automatic send below still happens.
    try {
        // Missing or unreadable text counts as 0.
        _value = TextFormat::ParseFloat(Services::RemoteValues().GetString(configName, "")).value_or(0);
    } catch (const std::exception& error) {
        Log::Warning("RemoteConfigComponent:: {}", error.what());
    }
    if (!autoTrigger) return;
    GetLevelPlayer()->FixedRoutineManager().DoAction(Bind(this, [this] { Fire(0, _value); }));
}

Value RemoteConfigComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    if (index != Send) return _value;
    Fire(0, _value);
    return {};
}

}  // namespace Korvel::Telemetry
