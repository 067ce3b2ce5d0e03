/*
 * Polls the pager each frame and brings the tab bar into line with it, so the pager decides both
 * the pages and the selection. A frame first rebuilds the tabs if they differ from the pages, then
 * moves the selected state to the current page. A click only asks the pager to glide, and the
 * highlight follows when the nearest page changes.
 */
#include "frame/pages/ui_page_tabs.h"

#include "frame/pages/tab_element.h"
#include "frame/pages/ui_page_collection.h"

namespace Korvel::UI {

void UIPageTabs::Describe(Fields<UIPageTabs>& fields) {
    fields.Add("pageCollection", &UIPageTabs::pageCollection).Add("tabs", &UIPageTabs::tabs);
}

void UIPageTabs::OnFrame() {
    if (!IsInStep()) RebuildTabs();
    if (pageCollection->CurrentPage() != _selectedTab) Select(pageCollection->CurrentPage());
}

bool UIPageTabs::IsInStep() const {
    if (tabs.Count() != pageCollection->PageCount()) return false;
    for (int index = 0; index < tabs.Count(); ++index) {
        // Ids are compared by position, so pages 0, 1 against tabs 1, 0 cause a rebuild.
        if (tabs.GetResourceId(index) != pageCollection->GetResourceId(index)) return false;
    }
    return true;
}

void UIPageTabs::RebuildTabs() {
    // The selected element may come back at another index.
    Select(NoTab);
    tabs.SetCount(0);
    for (int index = 0; index < pageCollection->PageCount(); ++index) {
        UIItem& tab = *tabs.AddElement(pageCollection->GetResourceId(index));
        TabElement::Connect(tab, index, Bind(this, &UIPageTabs::OnTabClick));
    }
}

void UIPageTabs::Select(int index) {
    const auto setState = [this](int tab, int state) {
        if (tab >= 0 && tab < tabs.Count()) tabs[tab]->SetState(state);
    };
    // The old index is swapped out first; NoTab falls outside the bar and touches no element.
    setState(std::exchange(_selectedTab, index), TabElement::UnselectedState);
    setState(index, TabElement::SelectedState);
}

void UIPageTabs::OnTabClick(UIItem& tab) {
    pageCollection->SetPorgressAnimating(static_cast<float>(tab.tag));
}

}  // namespace Korvel::UI
