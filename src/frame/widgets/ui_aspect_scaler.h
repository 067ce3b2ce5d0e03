#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvel::UI {

/// Centres a panel of a fixed size in its parent, and scales it evenly to fit inside that or to cover it.
class UIAspectScaler final : public Component, public IResizeHandler {
public:
    enum class AspectMode { None, FitInParent, EnvelopeParent };

    static void Describe(Fields<UIAspectScaler>& fields);

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);
    void UpdateScale();

    void OnResized() override { UpdateScale(); }

protected:
    void OnEnable() override { UpdateScale(); }
    void OnDisable() override { _tracker.Clear(); }

private:
    AspectMode _aspectMode = AspectMode::None;
    SizeClaim _tracker;
};

}  // namespace Korvel::UI
