/*
 * Decides once, when a drag begins, whether its direction matches `redirectCase`, and if so
 * forwards the whole drag to the target. `_redirectStarted` carries that decision, so a drag that
 * began the other way is ignored to its end.
 */
#include "frame/touch/drag_input_redirector.h"

namespace Korvel::UI {

void DragInputRedirector::Describe(Fields<DragInputRedirector>& fields) {
    fields.Add("targetComponent", &DragInputRedirector::targetComponent)
        .Add("componentToDisable", &DragInputRedirector::componentToDisable)
        .Add("redirectCase", &DragInputRedirector::redirectCase);
}

void DragInputRedirector::OnBeginDrag(PointerEvent& event) {
    const bool horizontal = std::abs(event.delta.x) > std::abs(event.delta.y);
    // A tie counts as vertical: deltas of (3, -5) and (4, 4) both go on only with VerticalMove.
    if (horizontal != (redirectCase == RedirectCase::HorizontalMove)) return;

    if (componentToDisable) componentToDisable->SetEnabled(false);
    _redirectStarted = true;
    Pass(&IDragHandler::OnBeginDrag, event);
}

void DragInputRedirector::OnDrag(PointerEvent& event) {
    if (_redirectStarted) Pass(&IDragHandler::OnDrag, event);
}

void DragInputRedirector::OnEndDrag(PointerEvent& event) {
    // Clears the flag for the next drag and leaves `componentToDisable` alone if this one was not
    // redirected.
    if (!std::exchange(_redirectStarted, false)) return;
    Pass(&IDragHandler::OnEndDrag, event);
    if (componentToDisable) componentToDisable->SetEnabled(true);
}

void DragInputRedirector::Pass(void (IDragHandler::*handler)(PointerEvent&), PointerEvent& event) const {
    if (const auto target = TryCastTarget<IDragHandler>()) ((*target).*handler)(event);
}

}  // namespace Korvel::UI
