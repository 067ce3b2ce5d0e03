/*
 * Checks paging and tabs as a player meets them, by simulated drags and taps on a 450 by 800
 * screen. The fixture builds one menu holding a pager, a next button and a tab bar bound to the
 * pager, so a change made through one can be read back from another. Tests let frames pass between
 * an action and a check that depends on animation or destruction.
 */
#include "engine/core/screen.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/menu_manager.h"
#include "frame/pages/ui_page_collection.h"
#include "frame/pages/ui_page_tabs.h"
#include "frame/pages/ui_tab_collection.h"
#include "frame/register_types.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using namespace Testing;

class Pages : public WorldTest {
protected:
    Pages() : WorldTest(RegisterFrameTypes) {
        Screen::Resize(450, 800);
        // The page turns below finish although scaled time stands still, so paging has to run on
        // unscaled time.
        Time::SetScale(0);
        Assets().AddText("tab",
                         R"({"RectTransform": {"size": 40}, "Image": {}, "Button": {}, "UIItem": {"buttons": ["."]}})");
        _menu = Spawn<BaseMenu>(R"({"Canvas": {}, "Raycaster": {}, "BaseMenu": {}, "children": {
            "Pager": {
                "Image": {}, "UIPageCollection": {"pageResources": ["#Plain", "#Nested"], "rightButton": "#Next"},
                "children": {"Plain": {"RectTransform": {"anchor": "Stretch"}},
                             "Nested": {"RectTransform": {"anchor": "Stretch"}, "Canvas": {}, "Raycaster": {},
                                        "BaseMenu": {}, "Image": {}}}
            },
            "Next": {"RectTransform": {"anchor": "BottomRight", "size": 40}, "Image": {}, "Button": {}},
            "Bar": {
                "RectTransform": {"anchor": "StretchTop", "size": [0, 40]}, "Row": {},
                "UIPageTabs": {"pageCollection": "#Pager", "tabs": {"predefinedItems": ["#A", "#B"]}},
                "children": {"A": {"template": "tab"}, "B": {"template": "tab"}}
            }
        }})");
        _pager = _menu->GetComponentInChildren<UIPageCollection>();
        // Set before the pages are made, because the second page is itself a menu and must open
        // under the same manager.
        _menu->SetMenuManager(_manager);
        _pager->SetPageCount(3);
        _manager->PushMenu(_menu);
        Step();
    }

    // Initialised after the base constructor has registered the types and before the constructor
    // body, which already uses it.
    Ref<MenuManager> _manager = Spawn<MenuManager>(R"({"MenuStack": {}})");
    Ref<BaseMenu> _menu;
    Ref<UIPageCollection> _pager;
};

TEST_F(Pages, ASlowDragFallsBackAndAFlickTurnsThePage) {
    std::vector<std::pair<int, int>> changes;
    _pager->currentPageChanged += Unbound([&](UIPageCollection&, int from, int to) { changes.emplace_back(from, to); });
    _pager->SetCurrentPage(1);
    // Drops whatever the jump to page 1 raised, so the list holds the drags' changes alone.
    changes.clear();

    Finger finger;
    // 180 of 450 pixels is 0.4 of a page, so progress goes from 1 to 1.4, and page 2 lies 0.6 of a
    // width right of the centre, at 225 + 270 = 495.
    finger.Press({400, 400}).MoveBy({-180, 0}, 6);
    EXPECT_NEAR(_pager->CurrentProgress(), 1.4f, 1e-4f);
    EXPECT_NEAR(PixelOf(*_pager->GetPage<RectTransform>(2)).x, 225 + 0.6f * 450, 0.1f);
    // Resting the finger takes the speed out of the drag, and 0.4 is less than half a page, so the
    // pager returns to page 1.
    RunFor(1);
    finger.Release();
    RunFor(0.4f);
    EXPECT_EQ(_pager->CurrentProgress(), 1);

    Drag({400, 400}, {-180, 0}, 6);
    RunFor(0.4f);
    EXPECT_EQ(_pager->CurrentProgress(), 2);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(1, 2)));
    EXPECT_FALSE(_pager->rightButton->interactable);
}

TEST_F(Pages, APageThatIsAMenuOpensUnderTheSameManagerAndGoesWithTheCount) {
    Ref<BaseMenu> page;
    // The reference goes in empty and IndexOf fills it with the page it finds, which the checks
    // below rely on.
    EXPECT_EQ(_pager->IndexOf(page), 1);
    EXPECT_EQ(_pager->IndexOfResource<BaseMenu>(), 1);
    EXPECT_EQ(page->CurrentState(), BaseMenu::State::Open);
    EXPECT_TRUE(page->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(page->GetMenuManager(), _manager);

    _pager->SetPageCount(1);
    Step();
    EXPECT_FALSE(page);
}

TEST_F(Pages, TabsFollowThePagerAndSteerIt) {
    const auto& tabs = _menu->GetComponentInChildren<UIPageTabs>()->tabs;
    // One digit for each tab, 1 for the selected one: "010" means that the second of three is lit.
    const auto states = [&] {
        std::string digits;
        for (int i = 0; i < tabs.Count(); ++i) digits += std::to_string(tabs[i]->CurrentState());
        return digits;
    };
    Tap("Next");
    RunFor(0.4f);
    EXPECT_EQ(states(), "010");

    Tap(*tabs[2]);
    RunFor(0.4f);
    EXPECT_EQ(_pager->CurrentProgress(), 2);
    EXPECT_EQ(states(), "001");

    // Drops the third tab while it is selected. When the count grows again it must come back
    // unlit, with the first tab alone selected.
    _pager->SetPageCount(2);
    Step();
    _pager->SetCurrentPage(0);
    _pager->SetPageCount(4);
    Step();
    EXPECT_EQ(states(), "1000");
}

TEST_F(Pages, ATabCollectionShowsOnePanelAtATime) {
    const auto bar = Spawn<UITabCollection>(R"({
        "Canvas": {}, "Raycaster": {},
        "UITabCollection": {"tabs": {"itemRes": "#Tab"}, "contents": {"itemRes": "#Panel"}},
        "children": {"Panel": {"RectTransform": {}}, "Tabs": {"Row": {}, "children": {"Tab": {"template": "tab"}}}}
    })");
    const auto shown = [&] {
        std::string marks;
        for (int i = 0; i < bar->Count(); ++i) marks += bar->Contents()[i]->GetSceneObject().IsActiveSelf() ? '#' : '.';
        return marks;
    };
    bar->SetCount(3);
    Step();
    Tap(*bar->Tabs()[2]);
    EXPECT_EQ(shown(), "..#");
    EXPECT_EQ(bar->Tabs()[2]->CurrentState(), 1);

    // The selected index 2 no longer exists, so selection falls back to the first tab.
    bar->SetCount(2);
    EXPECT_EQ(shown(), "#.");
    // An index past the last tab is accepted and leaves no panel shown.
    bar->SetSelectedTab(2);
    EXPECT_EQ(shown(), "..");
}

}  // namespace
}  // namespace Korvel::UI
