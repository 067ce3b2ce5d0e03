#pragma once

#include "engine/scene/component.h"

namespace Korvel::Runner {

/// Only a marker.
class FlyingRunnerMode final : public Component {};

}  // namespace Korvel::Runner
