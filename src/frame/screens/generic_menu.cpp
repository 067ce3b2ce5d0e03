/*
 * Lists the widget arrays as fields and adds no behaviour to `BaseMenu`, so a button here has no
 * effect until other code listens to it.
 */
#include "frame/screens/generic_menu.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Korvel::HyperCasualSetup::UI {

void GenericMenu::Describe(Fields<GenericMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("buttons", &GenericMenu::buttons)
        .Add("texts", &GenericMenu::texts)
        .Add("images", &GenericMenu::images)
        .Add("styledTexts", &GenericMenu::styledTexts)
        .Add("transforms", &GenericMenu::transforms);
}

}  // namespace Korvel::HyperCasualSetup::UI
