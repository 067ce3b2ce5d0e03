#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Korvel::UI {

/// Makes its rectangle touchable without showing anything.
class NonDrawingGraphic final : public Graphic {
public:
    void Paint(Painter&) override {}
};

}  // namespace Korvel::UI
