/*
 * Follows each pointer from press to release and sends its events to the nearest enabled handlers
 * at or above the object that was hit. The press picks the targets for click, release and drag,
 * and they stay in the pointer's record until the release clears them. A drag that starts in
 * between can take the gesture away from the other two. Handlers get the same mutable record, so a
 * change made by one is seen by the steps after it.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/world.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/events/raycast.h"

namespace Korvel::UI {
namespace {

Ref<SceneObject> TopmostAt(Vector2 pixel) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(pixel);
    return hits.empty() ? nullptr : hits.front();
}

template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& object) {
    Component* handler = object ? FindEnabledAbove<Handler>(*object, [](Handler&) { return true; }) : nullptr;
    return handler ? &handler->GetSceneObject() : nullptr;
}

// The argument's type is kept out of the deduction, so `Parameter` comes from the method alone; an
// argument passed as a plain lvalue would otherwise deduce a type without the reference and clash.
// A null object is allowed and hears nothing.
template <class Handler, class Parameter>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Parameter),
          std::type_identity_t<Parameter> argument) {
    if (!object) return;
    ForEachEnabled<Handler>(*object, [&](Handler& handler) {
        dynamic_cast<Component&>(handler).Guard([&] { (handler.*method)(argument); });
    });
}

}  // namespace

EventSystem::EventSystem() {
    Input& input = World::Get<Input>();
    input.onPointer += Bind(this, &EventSystem::Handle);
    input.onScroll += Bind(this, &EventSystem::Scroll);
}

Ref<SceneObject> EventSystem::FindDragHandler(const Ref<SceneObject>& object) {
    return FindHandler<IDragHandler>(object);
}

void EventSystem::Handle(const PointerAction& action) {
    using Kind = PointerAction::Kind;
    Pointer& pointer = _pointers[action.pointerId];
    pointer.event.pointerId = action.pointerId;
    if (action.kind == Kind::Press) return Press(pointer, action.position);

    // A release may come at a new position, so it counts as a move first and can still begin or
    // continue a drag.
    Move(pointer, action.position);
    if (action.kind != Kind::Move) Release(pointer, action.kind == Kind::Release);
}

void EventSystem::Press(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    event.position = event.pressPosition = position;
    event.delta = {};
    event.useDragThreshold = true;
    event.enteredObject = TopmostAt(position);

    pointer.clickObject = FindHandler<IPointerClickHandler>(event.enteredObject);
    event.pressedObject = FindHandler<IPointerDownHandler>(event.enteredObject);
    // Covers an object that handles the release alone; sending it the press below then finds no
    // handler and does nothing.
    if (!event.pressedObject) event.pressedObject = FindHandler<IPointerUpHandler>(event.enteredObject);
    event.dragObject = FindDragHandler(event.enteredObject);

    // The targets are already chosen here, so a listener can read them or change them before the
    // press is sent.
    onPress(event);
    Send(event.pressedObject, &IPointerDownHandler::OnPointerDown, event);
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    PointerEvent& event = pointer.event;
    if (position == event.position) return;
    event.delta = position - std::exchange(event.position, position);
    // A pointer that isn't pressed has no drag object, so its moves just update position and
    // delta.
    if (!event.dragObject || !event.dragObject->IsActiveInHierarchy()) return;

    if (!event.dragging) {
        // The distance is measured from the press, not from the last event, so slow moves add up.
        // From (100, 100), a move to (106, 107) is about 9.2 pixels and waits; (106, 108) is
        // exactly 10 and starts the drag.
        if (event.useDragThreshold && Vector2::Distance(position, event.pressPosition) < DragThreshold) return;
        event.dragging = true;
        Send(event.dragObject, &IDragHandler::OnBeginDrag, event);
    }
    // Compared after `OnBeginDrag`, which may have changed the drag object. An object that takes
    // both drags and clicks can still be clicked after a drag.
    if (pointer.clickObject != event.dragObject) pointer.clickObject = nullptr;
    if (event.pressedObject != event.dragObject) {
        // Cleared before the call, so `Release` won't send the same object a second `OnPointerUp`.
        Send(std::exchange(event.pressedObject, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
    Send(event.dragObject, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.event;
    event.enteredObject = TopmostAt(event.position);
    // Decided before any handler runs, so an `OnPointerUp` that hides or moves the object doesn't
    // cost it the click. If both sides are null, the result is true, but `Send` ignores the null
    // object.
    const bool clicks = mayClick && FindHandler<IPointerClickHandler>(event.enteredObject) == pointer.clickObject;

    Send(event.pressedObject, &IPointerUpHandler::OnPointerUp, event);
    if (clicks) Send(pointer.clickObject, &IPointerClickHandler::OnPointerClick, event);
    if (event.dragging) Send(event.dragObject, &IDragHandler::OnEndDrag, event);

    event.pressedObject = event.dragObject = pointer.clickObject = nullptr;
    event.dragging = false;
}

void EventSystem::Scroll(float notches) {
    Send(FindHandler<IScrollHandler>(TopmostAt(Input::PointerPosition())), &IScrollHandler::OnScroll, notches);
}

}  // namespace Korvel::UI
