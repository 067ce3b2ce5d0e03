/*
 * Adds the logic components to a type registry, each under a text name. The names are separate
 * literals that currently match the C++ names, so renaming a class leaves its registered name
 * unchanged.
 */
#include "components/logic/register_logic_types.h"

#include "components/logic/comparator_component.h"
#include "components/logic/connection_control.h"
#include "components/logic/debug_component.h"
#include "components/logic/get_and_fire_component.h"
#include "components/logic/list_components.h"
#include "components/logic/map_event_component.h"
#include "components/logic/mouse_input_component.h"
#include "components/logic/number_component.h"
#include "components/logic/operator_component.h"
#include "components/logic/position_component.h"
#include "components/logic/score_component.h"
#include "components/logic/timer_component.h"
#include "components/logic/vector3_component.h"

namespace Korvel {

void RegisterLogicTypes(TypeRegistry& types) {
    using namespace Core;
    using namespace Core::Components;
    types.Add<NumberComponent>("NumberComponent");
    // The two layer types are structs derived from `NumberComponent`, not aliases, so they are
    // distinct C++ types and get entries of their own while behaving as numbers.
    types.Add<LayerComponent>("LayerComponent");
    types.Add<LayerMaskComponent>("LayerMaskComponent");
    types.Add<Vector3Component>("Vector3Component");
    types.Add<OperatorComponent>("OperatorComponent");
    types.Add<ComparatorComponent>("ComparatorComponent");
    types.Add<GetAndFireComponent>("GetAndFireComponent");
    types.Add<ConnectionControl>("ConnectionControl");
    types.Add<TimerComponent>("TimerComponent");
    // The list entries are aliases of one template with different element types. A list of another
    // element type needs its own alias and its own line here.
    types.Add<NumberListComponent>("NumberListComponent");
    types.Add<Vector3ListComponent>("Vector3ListComponent");
    types.Add<ColorListComponent>("ColorListComponent");
    types.Add<StringListComponent>("StringListComponent");
    types.Add<MouseInputComponent>("MouseInputComponent");
    types.Add<MapEventComponent>("MapEventComponent");
    types.Add<DebugComponent>("DebugComponent");
    types.Add<PositionComponent>("PositionComponent");
    // This type lives in `Core` rather than `Core::Components`, which is why both namespaces are
    // opened above.
    types.Add<ScoreComponent>("ScoreComponent");
}

}  // namespace Korvel
