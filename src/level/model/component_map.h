#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace Korvel::Core {

class BaseComponent;

/// The components of one loaded piece by id, in the order of their ids. The level player owns the components.
using ComponentMap = OrderedMap<int, Ref<BaseComponent>>;

}  // namespace Korvel::Core
