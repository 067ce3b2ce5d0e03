/*
 * Adds the touch components to a type registry, each under a text name equal to its class name.
 * The names are plain strings, so renaming a class does not change them.
 */
#include "frame/touch/register_types.h"

#include "frame/touch/drag_input_redirector.h"
#include "frame/touch/joystick.h"
#include "frame/touch/single_pointer_control.h"
#include "frame/touch/slider_control.h"
#include "frame/touch/swipe_navigation_control.h"

namespace Korvel::UI {

void RegisterTouchTypes(TypeRegistry& types) {
    types.Add<DragInputRedirector>("DragInputRedirector");
    types.Add<Joystick>("Joystick");
    types.Add<SinglePointerControl>("SinglePointerControl");
    types.Add<SliderControl>("SliderControl");
    types.Add<SwipeNavigationControl>("SwipeNavigationControl");
}

}  // namespace Korvel::UI
