#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel::UI {

/// Hands the drags that start in one direction to another component, such as a pager around a scroll view.
class DragInputRedirector final : public Component, public IDragHandler {
public:
    enum class RedirectCase { VerticalMove, HorizontalMove };

    static void Describe(Fields<DragInputRedirector>& fields);

    /// Absent when the target is no `T`.
    template <class T>
    Ref<T> TryCastTarget() const {
        return targetComponent.As<T>();
    }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Ref<Component> targetComponent;
    Ref<Component> componentToDisable;  ///< Switched off for the length of a redirected drag; optional.
    RedirectCase redirectCase = RedirectCase::VerticalMove;

private:
    void Pass(void (IDragHandler::*handler)(PointerEvent&), PointerEvent& event) const;

    bool _redirectStarted = false;
};

}  // namespace Korvel::UI
