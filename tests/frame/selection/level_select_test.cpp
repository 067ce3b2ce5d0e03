/*
 * Checks the level select menu, which shows one page for each world and one element for each
 * level. The fixture boots a game from a list of level ids, goes from the main menu to the level
 * menu and keeps the menu it finds on top. Scrolling is tested through the menu's drag handlers,
 * the side buttons and a progress value set directly.
 */
#include "engine/core/screen.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/screens/main_menu.h"
#include "frame/selection/level_select_menu.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

class LevelSelection : public Testing::GameTest {
protected:
    // Each id is "world.level", so {"0.0", "1.0", "1.1"} gives two worlds, the second with two
    // levels. All levels are empty.
    void BootLevels(std::vector<std::string> ids) {
        // The size is read before the ids are moved away; members in braces are initialised in the
        // order they are written, so this order must stay.
        Testing::GameText game{.levels = std::vector<std::string>(ids.size(), "{}"), .levelIds = std::move(ids)};
        game.flow["mainMenu"] = R"({"MainMenu": {}})";
        game.flow["levelSelectMenu"] = R"({"LevelSelectMenu": {"_scrollManager": {"parent": "#Pages",
            "leftButton": "#Left", "rightButton": "#Right", "_worldPanelRes": "#Page"}},
            "children": {"Left": {"Button": {}}, "Right": {"Button": {}},
              "Pages": {"RectTransform": {}, "children": {"Page": {"RectTransform": {},
                "WorldSelectPanel": {"title": "#Title", "elements": {"itemRes": "#Level"}},
                "children": {"Title": {"Text": {}},
                  "Level": {"active": false, "RectTransform": {}, "Button": {},
                            "LevelElement": {"title": "#Label", "mainButton": ".", "scoreImages": {"itemRes": "#Star"}},
                            "children": {"Label": {"Text": {}}, "Star": {"active": false, "Image": {}}}}}}}}}})";
        Boot(game);
        OpenMenu();
    }
    // Returns void because ASSERT_TRUE needs it. It can be called again later, and then replaces
    // the menu reference.
    void OpenMenu() {
        Flow().MainMenuToLevelSelect(Flow().TopMenu());
        Settle();
        menu = Top<LevelSelectMenu>();
        ASSERT_TRUE(menu);
    }
    LevelSelectMenu::ScrollManager& Scroll() const { return menu->Scroll(); }
    /// The shown page of a world.
    Ref<WorldSelectPanel> PageOf(int world) const {
        // Pages out of view are hidden rather than removed and may still carry a world index, so
        // inactive ones are passed over.
        for (const Ref<WorldSelectPanel>& page : Scroll().Pages()) {
            if (page->GetSceneObject().IsActiveSelf() && page->WorldIndex() == world) return page;
        }
        return nullptr;
    }
    void Drag(float worlds) {
        PointerEvent pointer;
        // A positive amount moves the pointer left, towards the next world: 0.4 is 180 pixels on a
        // screen 450 wide.
        pointer.delta = {-worlds * static_cast<float>(Screen::Width()), 0};
        menu->OnBeginDrag(pointer);
        menu->OnDrag(pointer);
        menu->OnEndDrag(pointer);
    }

    Ref<LevelSelectMenu> menu;
};

TEST_F(LevelSelection, WithOneWorldThePagesDontMove) {
    BootLevels({"0.0", "0.1"});
    EXPECT_FALSE(Scroll().leftButton->interactable);
    EXPECT_FALSE(Scroll().rightButton->interactable);
    Drag(0.4f);
    RunFor(0.5f);
    EXPECT_EQ(Scroll().Progress(), 0);
    ASSERT_TRUE(PageOf(0));
    EXPECT_EQ(PageOf(0)->elements.Count(), 2);
    // Worlds are counted from 0 in the code and from 1 on screen.
    EXPECT_EQ(PageOf(0)->title->GetText(), "World 1");
}

TEST_F(LevelSelection, ALetGoPageGlidesToTheNearestWorldAndStaysThere) {
    BootLevels({"0.0", "1.0", "1.1", "2.0"});
    Drag(0.5f);  // Half-way, and still: halves go to the even world.
    // Between two worlds both pages have to be shown.
    EXPECT_TRUE(PageOf(0) && PageOf(1));
    RunFor(0.5f);
    EXPECT_EQ(Scroll().Progress(), 0);

    Drag(0.6f);
    RunFor(0.5f);
    EXPECT_EQ(Scroll().Progress(), 1);
    EXPECT_EQ(Scroll().CurrentPage(), 1);
    EXPECT_TRUE(Scroll().leftButton->interactable);
    EXPECT_FALSE(PageOf(0));
    EXPECT_EQ(PageOf(1)->elements.Count(), 2);

    Scroll().rightButton->onClick();
    RunFor(0.5f);
    EXPECT_EQ(Scroll().Progress(), 2);
    EXPECT_FALSE(Scroll().rightButton->interactable);

    Flow().LevelMenuBack(menu);
    Settle();
    // The menu comes back at the world it was left on.
    OpenMenu();
    EXPECT_EQ(Scroll().Progress(), 2);
}

TEST_F(LevelSelection, AScrollARoundingErrorOffAWorldShowsThatWorldAlone) {
    BootLevels({"0.0", "1.0", "2.0"});
    // Both values lie a hair above a whole number, as float arithmetic can leave them; the next
    // world's page must not be switched on for that.
    for (const float progress : {1e-6f, 1.000005f}) {
        Scroll().SetProgress(progress);
        const int world = Scroll().CurrentPage();
        EXPECT_TRUE(PageOf(world)) << progress;
        EXPECT_FALSE(PageOf(world + 1)) << progress;
    }
}

TEST_F(LevelSelection, LevelsShowTheirGradeAndOnlyUnlockedOnesOpen) {
    BootLevels({"0.0", "0.1"});
    auto result = std::make_shared<LevelResult>();
    result->levelChallenge = 3;
    // The result has a grade but isn't marked as completed, so it gives three stars and leaves the
    // second level locked.
    Progress().SetLevelResult(Game(), Core::LevelId::FromWorldLevel(0, 0), result);
    // Opened again so that the elements are filled from the result just stored.
    OpenMenu();
    const Ref<WorldSelectPanel> page = PageOf(0);
    EXPECT_EQ(page->elements[0]->scoreImages.Count(), 3);
    EXPECT_EQ(page->elements[1]->scoreImages.Count(), 0);
    EXPECT_EQ(page->elements[1]->title->GetText(), "2");

    page->elements[1]->mainButton->onClick();  // Locked: the first level isn't completed.
    Settle();
    EXPECT_EQ(Flow().TopMenu(), menu);
    page->elements[0]->mainButton->onClick();
    Settle();
    EXPECT_EQ(Player().level->Name(), "level0");
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI
