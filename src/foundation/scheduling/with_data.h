#pragma once

#include "engine/core/value.h"

namespace Korvel {

/// Calls `use` with a scheduler entry's data in a form that outlives the entry, which the call may free or move. Most
/// entries have no data, and skip the copy.
template <class F>
void WithData(const Value& data, const F& use) {
    data.IsEmpty() ? use(Value::None) : use(Value(data));
}

}  // namespace Korvel
