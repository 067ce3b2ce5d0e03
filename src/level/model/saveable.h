#pragma once

#include "engine/core/value.h"

namespace Korvel::Serialization {

/// A level component whose run-time state can be taken and put back later.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// A snapshot; none when there is nothing to save.
    virtual Value State() const = 0;
    /// Ignores a value of the wrong kind.
    virtual void SetState(const Value& state) = 0;
};

}  // namespace Korvel::Serialization
