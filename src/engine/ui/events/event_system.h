#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/ui/events/pointer_event.h"

namespace Korvel::UI {

/// Turns what the pointers do into presses, drags and clicks on the canvases. The first canvas starts it.
class EventSystem final : public Object {
public:
    /// How many pixels a pointer must travel before a press becomes a drag.
    static constexpr float DragThreshold = 10;

    EventSystem();

    /// The nearest object at or above `object` that would take a drag.
    static Ref<SceneObject> FindDragHandler(const Ref<SceneObject>& object);

    /// Raised for every press, wherever it lands, before its handlers hear of it.
    Event<const PointerEvent&> onPress;

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> clickObject;  ///< Absent once the gesture can't be a click any more.
    };

    void Handle(const PointerAction& action);
    void Press(Pointer& pointer, Vector2 position);
    void Move(Pointer& pointer, Vector2 position);
    void Release(Pointer& pointer, bool mayClick);
    void Scroll(float notches);

    std::map<int, Pointer> _pointers;
};

}  // namespace Korvel::UI
