#pragma once

#include "engine/core/event.h"
#include "engine/ui/widgets/control.h"

namespace Korvel::UI {

/// Takes the taps on the graphics of its object and those below.
class Button final : public Control {
public:
    Event<> onClick;

private:
    void OnTap() override { onClick(); }
};

}  // namespace Korvel::UI
