#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvel::Samples {

/// Docks a panel along the bottom of its parent, and along its right side, the whole height, once the parent is
/// `sideAspect` times wider than tall: a screen that wide has room beside a scene framed for a phone, where the panel
/// can be taller. At the side the panel is also drawn `wideScale` times larger, as a wide screen's canvas units are
/// smaller.
class WideDock final : public Component, public UI::IResizeHandler {
public:
    static void Describe(Fields<WideDock>& fields);

    /// Lays the panel out for its parent's present shape.
    void Dock();

    void OnResized() override { Dock(); }

    float height = 250;  ///< Along the bottom, in the parent's units.
    float width = 380;   ///< At the side, in the panel's own units.
    float margin = 12;   ///< From the parent's edges.
    float wideScale = 1.3f;
    float sideAspect = 1;  ///< Width over height.

protected:
    void OnEnable() override { Dock(); }
    void OnDisable() override { _claim.Clear(); }

private:
    UI::SizeClaim _claim;
};

}  // namespace Korvel::Samples
