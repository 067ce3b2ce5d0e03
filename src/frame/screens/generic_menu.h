#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel::HyperCasualSetup::UI {

/// A menu that only offers its widgets, for other code to work.
class GenericMenu : public BaseMenu {
public:
    static void Describe(Fields<GenericMenu>& fields);

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Text>> styledTexts;
    std::vector<Ref<Transform>> transforms;
};

}  // namespace Korvel::HyperCasualSetup::UI
