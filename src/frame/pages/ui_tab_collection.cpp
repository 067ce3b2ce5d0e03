/*
 * Keeps tabs and contents as two parallel collections of one size, with the content of the
 * selected index active.
 */
#include "frame/pages/ui_tab_collection.h"

#include "engine/ui/widgets/scroll_view.h"
#include "frame/pages/tab_element.h"

namespace Korvel::UI {

void UITabCollection::Describe(Fields<UITabCollection>& fields) {
    fields.Add("_tabs", &UITabCollection::_tabs)
        .Add("_contents", &UITabCollection::_contents)
        .Add("_tabScroll", &UITabCollection::_tabScroll);
}

void UITabCollection::SetCount(int count) {
    _tabs.SetCount(count);
    _contents.SetCount(count);
    // Covers every index, not just added ones, so the panel shown before a resize is hidden too.
    for (int index = 0; index < count; ++index) {
        TabElement::Connect(*_tabs[index], index, Bind(this, &UITabCollection::OnTabClick));
        ShowTab(index, false);
    }
    if (_tabScroll) _tabScroll->SetNormalizedPosition({});
    // SelectTab would return early if tab 0 was selected already, leaving it hidden by the loop.
    SetSelectedTab(0);
}

void UITabCollection::SetSelectedTab(int value) {
    // Hiding comes first, so choosing the selected index again still ends with it shown.
    ShowTab(std::exchange(_selectedTab, value), false);
    ShowTab(value, true);
}

void UITabCollection::SelectTab(int value) {
    if (value != _selectedTab) SetSelectedTab(value);
}

void UITabCollection::ShowTab(int index, bool selected) {
    // The initial _selectedTab, the largest int, is filtered out here.
    if (index < 0 || index >= Count()) return;
    _contents[index]->GetSceneObject().SetActive(selected);
    _tabs[index]->SetState(selected ? TabElement::SelectedState : TabElement::UnselectedState);
}

}  // namespace Korvel::UI
