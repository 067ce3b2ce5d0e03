#pragma once

#include "engine/scene/component.h"

namespace Korvel {

/// The engine reports only to components on the object concerned. A relay sits there and passes the reports on to a
/// listener elsewhere, usually a level component's data.
template <class Listener>
class Relay : public Component {
public:
    Ref<Listener> listener;  ///< While absent, reports are ignored.

protected:
    template <class Method, class... Args>
    void Pass(Method report, Args&... args) const {
        if (listener) (listener.Get()->*report)(args...);
    }
};

}  // namespace Korvel
