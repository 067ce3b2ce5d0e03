/*
 * Enters the UI component classes in the given `TypeRegistry` in a single call, each under a
 * string equal to its class name.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

namespace Korvel::UI {

// The names are literals, not derived from the classes, so renaming a class leaves its registered
// name as it was until the string here is changed too.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform>("RectTransform").Add<Canvas>("Canvas").Add<Raycaster>("Raycaster");
    types.Add<CanvasGroup>("CanvasGroup").Add<Mask>("Mask").Add<Image>("Image").Add<Text>("Text");
    types.Add<Row>("Row").Add<Column>("Column").Add<Grid>("Grid");
    types.Add<LayoutItem>("LayoutItem").Add<SizeFitter>("SizeFitter");
    types.Add<Button>("Button").Add<Toggle>("Toggle").Add<TextField>("TextField").Add<Dropdown>("Dropdown");
    types.Add<ScrollView>("ScrollView");
}

}  // namespace Korvel::UI
