/*
 * Binds widget classes to the string names by which the type registry knows them. Each name
 * repeats its class name, and a component added to this folder needs its own line here before the
 * registry knows it.
 */
#include "frame/widgets/register_types.h"

#include "frame/widgets/burst_flight.h"
#include "frame/widgets/content_size_fitter_plus.h"
#include "frame/widgets/non_drawing_graphic.h"
#include "frame/widgets/spoke_burst.h"
#include "frame/widgets/ui_aspect_scaler.h"
#include "frame/widgets/ui_editor_tools.h"
#include "frame/widgets/ui_image_transition.h"
#include "frame/widgets/ui_safe_area.h"

namespace Korvel::UI {

void RegisterWidgetTypes(TypeRegistry& types) {
    types.Add<BurstFlight>("BurstFlight");
    types.Add<ContentSizeFitterPlus>("ContentSizeFitterPlus");
    types.Add<NonDrawingGraphic>("NonDrawingGraphic");
    types.Add<SpokeBurst>("SpokeBurst");
    types.Add<UIAspectScaler>("UIAspectScaler");
    types.Add<UIEditorTools>("UIEditorTools");
    types.Add<UIImageTransition>("UIImageTransition");
    types.Add<UISafeArea>("UISafeArea");
}

}  // namespace Korvel::UI
