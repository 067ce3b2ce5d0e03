/*
 * Declares a layout controller whose two axes are fitted independently, each by its own mode. Its
 * setters go through the `Change` overloads, so that a new value leads to a new layout.
 */
#pragma once

#include "engine/ui/layout/layout.h"

namespace Korvel::UI {

/// Sizes its rectangle to its content, but no smaller than a fixed size and a fraction of its parent.
class ContentSizeFitterPlus final : public LayoutController {
public:
    // Unconstrained leaves the axis alone, minimums included.
    enum class FitMode { Unconstrained, PreferredSize };

    static void Describe(Fields<ContentSizeFitterPlus>& fields);

    Vector2 MinSize() const { return _minSize; }
    void SetMinSize(Vector2 size) { Change(_minSize, size); }
    Vector2 MinSizeRatio() const { return _minSizeRatio; }
    void SetMinSizeRatio(Vector2 ratio) { Change(_minSizeRatio, ratio); }
    FitMode HorizontalFitMode() const { return _horizontalFitMode; }
    void SetHorizontalFitMode(FitMode mode) { Change(_horizontalFitMode, mode); }
    FitMode VerticalFitMode() const { return _verticalFitMode; }
    void SetVerticalFitMode(FitMode mode) { Change(_verticalFitMode, mode); }

    void SetLayoutHorizontal() override;
    // Doesn't clear `_tracker`, which would drop the claim that the horizontal pass has just made.
    void SetLayoutVertical() override { Fit(1, _verticalFitMode); }

protected:
    void OnDisable() override;

private:
    void Change(Vector2& property, Vector2 value);
    void Change(FitMode& property, FitMode value);
    void Fit(int axis, FitMode mode);

    Vector2 _minSize;
    // A fraction for each axis, 0.5 being half the parent's size; without a parent it counts for
    // nothing.
    Vector2 _minSizeRatio;
    FitMode _horizontalFitMode = FitMode::Unconstrained;
    FitMode _verticalFitMode = FitMode::Unconstrained;
    SizeClaim _tracker;
};

}  // namespace Korvel::UI
