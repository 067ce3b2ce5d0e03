/*
 * Checks the 3D item preview of the market and the page background that follows the tabs. Make
 * builds a menu with the preview as its extension, and the tests then resize its image or drag it
 * and look at the render texture, the camera and the turned visual. The background test needs none
 * of that: it boots its own game and moves a page collection by hand.
 */
#include "economy/market/market_item_3d_simulator.h"
#include "economy_game.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/pages/ui_page_collection.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
namespace {

class MarketPreview : public Testing::EconomyTest {
protected:
    void Make(bool rotateEnabled) {
        BootEconomy();
        // The switch and the speed are given as remote values before the menu is built and
        // prepared, so the preview already finds them in Prepare.
        remote->values["market_rotate_enabled"] = rotateEnabled ? "true" : "false";
        remote->values["market_item_rotate_speed"] = "2";
        Game().SetRemoteConfig(Ref<Testing::TestRemote>(remote.get()));
        Assets().AddText("test/visual", R"({"Market3DItem": {"_previewCamera": "#Eye", "_visual": "#Body"},
            "children": {"Eye": {"Camera": {}}, "Body": {}}})");
        menu = Spawn<BaseMenu>(R"({"Canvas": {}, "BaseMenu": {"_extensions": ["#Preview"]}, "children": {
            "Preview": {"RectTransform": {"size": [200, 100]}, "Image": {},
                        "MarketItem3DSimulator": {"marketItem": "test/visual"}}}})");
        // The menu is registered and enabled before its extension is prepared, and the step after
        // that lets the preview set itself up for the image's size.
        Flow().EnsureRegistration(menu);
        menu->SetEnabled(true);
        preview = menu->GetExtension<MarketItem3DSimulator>(0);
        preview->Prepare(*menu);
        Step();
    }
    void Resize(float width) {
        // The height stays 100, so just the width decides whether a new texture is due.
        preview->GetComponent<Korvel::UI::RectTransform>()->SetSizeDelta({width, 100});
        Step();
    }
    void Drag(float x) {
        Korvel::UI::PointerEvent event;
        event.delta = {x, 0};
        // Calls the handler directly, so no pointer has to be moved over the image.
        preview->OnDrag(event);
    }
    Transform& Body() const { return *preview->MarketItem()->Visual(); }

    // Owns the remote config; the game is given a Ref made from the bare pointer.
    std::shared_ptr<Testing::TestRemote> remote = std::make_shared<Testing::TestRemote>();
    Ref<BaseMenu> menu;
    Ref<MarketItem3DSimulator> preview;
};

TEST_F(MarketPreview, TheTextureFollowsTheImageWithinFivePercent) {
    Make(true);
    const Ref<RenderTexture> first = preview->Texture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size(), Vector2Int(200, 100));
    EXPECT_EQ(preview->MarketItem()->GetCamera()->targetTexture, first);
    EXPECT_EQ(preview->GetComponent<Korvel::UI::Image>()->sprite, first);
    // 205 is 2.5 percent off the texture's 200, so the texture is kept. 211 is 5.5 percent off and
    // brings a new one. The distance is taken from the texture's own size: measured from 205, the
    // step to 211 would be under 3 percent.
    Resize(205);
    EXPECT_EQ(preview->Texture(), first);
    Resize(211);
    EXPECT_EQ(preview->Texture()->Size(), Vector2Int(211, 100));
    // A new texture has to reach the camera as well, or it would go on drawing into the old one.
    EXPECT_EQ(preview->MarketItem()->GetCamera()->targetTexture, preview->Texture());
    EXPECT_EQ(preview->MarketItem()->GetCamera()->transparencySortMode, TransparencySortMode::Orthographic);
}

TEST_F(MarketPreview, ADragTurnsTheVisualAboutTheUpAxisUnlessSwitchedOff) {
    Make(true);
    Drag(10);
    EXPECT_NEAR(Body().EulerAngles().y, 340, 0.01f);  // -10 pixels at 2 degrees each.
    // The drag turns the visual in place; it stays at its spot far out on the x axis.
    EXPECT_EQ(Body().Position(), Vector3(100000, 0, 0));

    // Builds everything anew with rotation off; the same drag must then leave the angle at 0.
    Make(false);
    Drag(10);
    EXPECT_NEAR(Body().EulerAngles().y, 0, 0.01f);
}

TEST_F(MarketPreview, ThePageBackgroundBlendsBetweenTheTabsColours) {
    BootEconomy();
    const Ref<PageColorUI> bar = Spawn<PageColorUI>(R"({"RectTransform": {"size": [300, 100]},
        "PageColorUI": {"pageCollection": "#Pager", "pageBackground": "#Background",
                        "tabs": {"predefinedItems": ["#Green", "#Red", "#Blue"]}},
        "children": {
            "Pager": {"RectTransform": {"size": [300, 100]},
                      "UIPageCollection": {"pageResources": ["#P0", "#P1", "#P2"]},
                      "children": {"P0": {"RectTransform": {}}, "P1": {"RectTransform": {}}, "P2": {"RectTransform": {}}}},
            "Background": {"Image": {}},
            "Green": {"UIItem": {"images": ["."], "buttons": ["."]}, "Button": {}, "Image": {"color": [0, 1, 0, 1]}},
            "Red": {"UIItem": {"images": ["."], "buttons": ["."]}, "Button": {}, "Image": {"color": [1, 0, 0, 1]}},
            "Blue": {"UIItem": {"images": ["."], "buttons": ["."]}, "Button": {}, "Image": {"color": [0, 0, 1, 1]}}}})");
    bar->pageCollection->SetPageCount(3);
    Step();
    // A progress of 1.25 lies a quarter of the way from page 1 to page 2, so the colour is 0.75 of
    // Red plus 0.25 of Blue. Green, the tab of page 0, adds nothing.
    bar->pageCollection->SetProgress(1.25f);
    Step();
    const Color colour = bar->pageBackground->color;
    EXPECT_FLOAT_EQ(colour.r, 0.75f);
    EXPECT_FLOAT_EQ(colour.g, 0);
    EXPECT_FLOAT_EQ(colour.b, 0.25f);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
