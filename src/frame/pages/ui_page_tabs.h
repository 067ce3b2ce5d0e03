#pragma once

#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::UI {

class UIPageCollection;

/// Keeps a tab for each page of a pager, made from the predefined item that has the page's resource id.
class UIPageTabs : public Behaviour {
public:
    static void Describe(Fields<UIPageTabs>& fields);

    Ref<UIPageCollection> pageCollection;
    UICollection<UIItem> tabs;

protected:
    void OnEnable() override { Select(NoTab); }
    void OnFrame() override;

private:
    static constexpr int NoTab = -1;

    bool IsInStep() const;
    void RebuildTabs();
    void Select(int index);
    void OnTabClick(UIItem& tab);

    int _selectedTab = NoTab;
};

}  // namespace Korvel::UI
