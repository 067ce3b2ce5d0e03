#pragma once

#include "frame/menus/ui_item.h"

/// What the tab bars ask of the `UIItem` of a tab.
namespace Korvel::UI::TabElement {

inline constexpr int UnselectedState = 0;
inline constexpr int SelectedState = 1;

/// Gives a tab its index as its tag, and `onClick` as its first button's handler, once.
inline void Connect(UIItem& tab, int index, const Callback<void(UIItem&, int)>& onClick) {
    tab.tag = index;
    tab.buttons.at(0).OnClick.SubscribeOnce(onClick);
}

}  // namespace Korvel::UI::TabElement
