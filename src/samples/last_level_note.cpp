/*
 * As the menu is prepared, compares the flow's last opened level with the size of the set and
 * switches two groups of objects opposite ways.
 */
#include "samples/last_level_note.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "frame/flow/menu_manager.h"
#include "frame/menus/base_menu.h"

namespace Korvel::Samples {

void LastLevelNote::Describe(Fields<LastLevelNote>& fields) {
    fields.Add("levelCount", &LastLevelNote::levelCount)
        .Add("ifLast", &LastLevelNote::ifLast)
        .Add("ifNot", &LastLevelNote::ifNot);
}

void LastLevelNote::Prepare(UI::BaseMenu& menu) {
    const Ref<HyperCasualSetup::FlowController> flow = menu.GetMenuManager().As<HyperCasualSetup::FlowController>();
    int index = 0;
    // The index counts from 0: of 3 levels, index 2 is the last. Without a flow or an opened
    // level, the note reads as not last.
    const bool last = flow && flow->TryGetLastOpenedLinearIndex(index) && index + 1 >= levelCount;
    for (const Ref<Transform>& shown : ifLast) {
        if (shown) shown->GetSceneObject().SetActive(last);
    }
    for (const Ref<Transform>& shown : ifNot) {
        if (shown) shown->GetSceneObject().SetActive(!last);
    }
}

}  // namespace Korvel::Samples
