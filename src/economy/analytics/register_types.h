#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::Telemetry {

/// The analytics context, its remote values and the level reports.
void RegisterTelemetryTypes(TypeRegistry& types);

}  // namespace Korvel::Telemetry
