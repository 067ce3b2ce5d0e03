#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvel::Samples {

/// Docks a panel along the bottom of its parent while the parent is taller than wide, and along its right side,
/// the whole height, once it is wider: a wide screen has room beside a scene framed for a phone, and none below it.
/// At the side the panel is also drawn `wideScale` times larger, as a wide screen's canvas units are smaller.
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

protected:
    void OnEnable() override { Dock(); }
    void OnDisable() override { _claim.Clear(); }

private:
    UI::SizeClaim _claim;
};

}  // namespace Korvel::Samples
