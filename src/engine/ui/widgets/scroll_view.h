#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel::UI {

class RectTransform;

/// Moves `content` inside the rectangle of its parent, by drag and wheel. It coasts when flung and springs back from
/// beyond its ends, on unscaled time. Content that is too small to scroll rests at the top left.
class ScrollView final : public Behaviour, public IDragHandler, public IScrollHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// From (0, 0), where the content's bottom left corner shows, to (1, 1).
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(float notches) override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// The anchored positions at which the content leaves no gap.
    Rect Range() const;
    Vector2 NearestInRange(Vector2 position) const;
    Vector2 InViewport(Vector2 pixel) const;
    void MoveContent(Vector2 position);
    void Coast(float seconds);

    std::optional<int> _dragPointer;
    Vector2 _grabOffset;  ///< From the finger to the content's position.
    Vector2 _lastPosition;
    Vector2 _velocity;
};

}  // namespace Korvel::UI
