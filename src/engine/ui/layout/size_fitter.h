#pragma once

#include "engine/ui/layout/layout.h"

namespace Korvel::UI {

/// Sizes its rectangle to the text or layout group on the same object.
class SizeFitter final : public LayoutController {
public:
    static void Describe(Fields<SizeFitter>& fields);

    void SetLayoutHorizontal() override { Fit(0, _width); }
    void SetLayoutVertical() override { Fit(1, _height); }

protected:
    void OnDisable() override;

private:
    void Fit(int axis, bool wanted);

    bool _width = false;
    bool _height = false;
    SizeClaim _claim;
};

}  // namespace Korvel::UI
