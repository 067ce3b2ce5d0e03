#pragma once

#include "engine/core/value.h"

namespace Korvel {

class LogicConnections;

/// Something that can be wired: it takes signals on numbered inputs, and may have outputs of its own.
class ILogicComponent {
public:
    virtual ~ILogicComponent() = default;

    /// Takes a signal on input `index`. The answer flows back to the sender, which may be null.
    virtual Value HandleInput(ILogicComponent* sender, int index, const Value& input) = 0;

    /// The outgoing wiring; null when there are no outputs.
    virtual LogicConnections* Connections() = 0;
    virtual void SetConnections(const LogicConnections& connections) = 0;
};

}  // namespace Korvel
