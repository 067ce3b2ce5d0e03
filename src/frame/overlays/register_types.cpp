/*
 * Adds the overlay components to the type registry, each under a string equal to its class name.
 * `HealthBarCanvasManager` derives from `Object`, not from a component class, and is not among
 * them.
 */
#include "frame/overlays/register_types.h"

#include "frame/overlays/canvas_keep_on_screen.h"
#include "frame/overlays/health_bars.h"
#include "frame/overlays/off_screen_indicator_canvas.h"
#include "frame/overlays/world_popup_canvas.h"

namespace Korvel::UI {

void RegisterOverlayTypes(TypeRegistry& types) {
    types.Add<HealthBarNotifier>("HealthBarNotifier")
        .Add<HealthBarCanvas>("HealthBarCanvas")
        .Add<OffScreenIndicatorCanvas>("OffScreenIndicatorCanvas")
        .Add<WorldPopupCanvas>("WorldPopupCanvas")
        .Add<CanvasCameraSetter>("CanvasCameraSetter")
        .Add<CanvasLookAtCamera>("CanvasLookAtCamera")
        .Add<CanvasKeepOnScreen>("CanvasKeepOnScreen");
}

}  // namespace Korvel::UI
