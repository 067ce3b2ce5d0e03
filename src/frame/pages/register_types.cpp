/*
 * Adds the three page and tab components to the type registry, each under a string equal to its
 * class name.
 */
#include "frame/pages/register_types.h"

#include "frame/pages/ui_page_collection.h"
#include "frame/pages/ui_page_tabs.h"
#include "frame/pages/ui_tab_collection.h"

namespace Korvel::UI {

void RegisterPageTypes(TypeRegistry& types) {
    types.Add<UIPageCollection>("UIPageCollection");
    types.Add<UIPageTabs>("UIPageTabs");
    types.Add<UITabCollection>("UITabCollection");
}

}  // namespace Korvel::UI
