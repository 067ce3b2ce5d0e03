/*
 * Checks what is drawn over the world: health bars, arrows to targets out of view, pop-ups, and a
 * canvas kept on screen. Each test plays an empty level with a camera at the origin that looks
 * along positive z. Objects are placed or moved in front of it, and a Step lets the overlays
 * follow. The canvases are started with the level's player, and the units and lookups find them
 * through that player.
 */
#include "engine/core/math/formatters.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "frame/overlays/canvas_keep_on_screen.h"
#include "frame/overlays/health_bars.h"
#include "frame/overlays/off_screen_indicator_canvas.h"
#include "frame/overlays/world_popup_canvas.h"
#include "frame/register_types.h"
#include "support/level_test.h"

namespace Korvel::UI {
namespace {

class OverlaysTest : public Testing::LevelTest {
protected:
    OverlaysTest() : LevelTest(RegisterFrameTypes) { Play("{}"); }

    /// A bar canvas of `channel`, started for the level.
    Ref<HealthBarCanvas> BarCanvas(int channel) {
        // The channel goes in as the canvas's index. "Bar" is an inactive template, and its "Fill"
        // is image 0, the one Fills reads.
        const auto canvas = Spawn<HealthBarCanvas>(fmt::format(R"({{
            "Canvas": {{"mode": "Camera"}}, "RectTransform": {{}},
            "HealthBarCanvas": {{"index": {}, "healthBars": {{"itemRes": "#Bar"}}}},
            "children": {{"Bar": {{"active": false, "RectTransform": {{}}, "UIItem": {{"images": ["#Fill"]}},
                                   "children": {{"Fill": {{"RectTransform": {{}}, "Image": {{}}}}}}}}}}}})",
                                                               channel));
        canvas->Start({.player = player});
        return canvas;
    }

    /// A cube in front of the camera, with a bar of `channel`.
    struct Unit {
        Ref<MeshRenderer> renderer;
        HealthBarModule bar;
    };
    // At a depth of 6 the cube is in view; `x` sets units apart. The bar does nothing until the
    // test calls SetEnabled.
    Unit MakeUnit(int channel, float x = 0) {
        Unit unit{Spawn<MeshRenderer>(
            fmt::format(R"({{"position": [{}, 0, 6], "MeshRenderer": {{"mesh": {{"box": 1}}}}}})", x))};
        unit.bar.index = channel;
        unit.bar.mainRenderer = unit.renderer;
        unit.bar.offset = {0, 1, 0};
        return unit;
    }

    static std::vector<float> Fills(const HealthBarCanvas& canvas) {
        std::vector<float> fills;
        for (int i = 0; i < canvas.healthBars.Count(); ++i)
            fills.push_back(canvas.healthBars[i]->TryGetImage(0)->fillAmount);
        return fills;
    }

    // A member initialiser runs before the constructor's body, so the camera is already there when
    // Play starts the level.
    Ref<Camera> camera = Spawn<Camera>(R"({"tag": "MainCamera", "Camera": {}})");
};

TEST_F(OverlaysTest, ABarShowsWhileItsUnitIsHurtAndEachChannelDrawsItsOwn) {
    const auto first = BarCanvas(0), second = BarCanvas(1);
    Unit a = MakeUnit(0), b = MakeUnit(1, 1);
    Step();
    Health health(100);
    a.bar.SetEnabled(*player, health);
    b.bar.SetEnabled(*player, health);
    Step();
    EXPECT_TRUE(Fills(*first).empty()) << "full health shows no bar";

    // Both bars are given the same Health object, first at 40 and then at 75 of 100. The first bar
    // must stay at 0.4, so a bar shows what it was last told and doesn't watch the object.
    health.SetCurrent(40);
    a.bar.UpdateHealth(health);
    health.SetCurrent(75);
    b.bar.UpdateHealth(health);
    Step();
    EXPECT_THAT(Fills(*first), testing::ElementsAre(0.4f));
    EXPECT_THAT(Fills(*second), testing::ElementsAre(0.75f));

    // Two ways to lose a bar: health that is full again, and a unit that is switched off while
    // still hurt.
    a.bar.UpdateHealth(Health(100));
    b.bar.SetDisabled();
    Step();
    EXPECT_TRUE(Fills(*first).empty());
    EXPECT_TRUE(Fills(*second).empty());
}

TEST_F(OverlaysTest, ARendererSeenAgainBeforeTheNextDrawingIsListedOnce) {
    const auto canvas = BarCanvas(0);
    Unit unit = MakeUnit(0);
    Step();
    Health health(10);
    health.SetCurrent(5);
    unit.bar.SetEnabled(*player, health);
    const auto manager = HealthBarCanvas::GetManager(*player, 0);
    // Behind the camera for one frame and back in the next, so the renderer is lost and seen
    // again. Its return must not add a second entry for the same unit.
    unit.renderer->GetTransform().SetPosition({0, 0, -6});
    Step();
    unit.renderer->GetTransform().SetPosition({0, 0, 6});
    Step();
    EXPECT_EQ(manager->healths.size(), 1u);
    EXPECT_EQ(Fills(*canvas).size(), 1u);
}

TEST_F(OverlaysTest, BarCallsBeforeEnablingDoNothing) {
    Unit unit = MakeUnit(0);
    // Without SetEnabled the module has no player or canvas to work with, so neither call may add
    // a notifier to the renderer.
    unit.bar.UpdateHealth(Health(3));
    unit.bar.SetDisabled();
    EXPECT_FALSE(unit.renderer->GetComponent<HealthBarNotifier>());
}

TEST_F(OverlaysTest, TargetsOutsideTheViewOrBehindTheCameraGetIndicators) {
    struct Case {
        Vector3 viewport;
        bool off;
    };
    // The view runs from 0 up to but not including 1 on both axes: x = 0 is inside and x = 1 is
    // outside. A negative z is behind the camera, and off screen even at the centre.
    for (const Case& test : {Case{{0, 0.5f, 1}, false}, Case{{1, 0.5f, 1}, true}, Case{{0.5f, 0.5f, -1}, true},
                             Case{{0.5f, -0.01f, 1}, true}, Case{{0.99f, 0.99f, 1}, false}}) {
        EXPECT_EQ(OffScreenIndicatorCanvas::IsOffScreen(test.viewport), test.off) << test.viewport.x;
    }

    const auto indicators = Spawn<OffScreenIndicatorCanvas>(R"({
        "Canvas": {"mode": "Camera"}, "RectTransform": {},
        "OffScreenIndicatorCanvas": {"canvas": ".", "indicators": {"itemRes": "#Arrow"}, "extraIndexForRotation": 0},
        "children": {"Arrow": {"active": false, "RectTransform": {}, "UIItem": {"images": ["#Icon"], "extraReferences": ["#Icon"]},
                               "children": {"Icon": {"RectTransform": {}, "Image": {}}}}}})");
    indicators->Start({.player = player});
    EXPECT_EQ(OffScreenIndicatorCanvas::GetCanvas(*player), indicators);
    // One target is straight ahead. The other is 50 to the side at a depth of 5, about 84 degrees
    // off the axis.
    const auto seen = Spawn(R"({"position": [0, 0, 5]})"), right = Spawn(R"({"position": [50, 0, 5]})");
    indicators->Register({seen->GetTransform()});
    indicators->Register({right->GetTransform()});
    Step(2);  // the first lays the canvas out
    // Targets are numbered in the order they were registered, so 1 is the one on the right. It
    // uses the first arrow in the list, since the visible target needs none.
    EXPECT_THAT(indicators->IncludedIndicators(), testing::ElementsAre(1));
    const auto arrow = indicators->indicators[0];
    EXPECT_GT(arrow->GetTransform().LocalPosition().x, 0);
    // Only the icon named by extraIndexForRotation turns. An angle of 270 is a quarter turn
    // clockwise, from up to right.
    EXPECT_NEAR(arrow->extraReferences[0]->GetTransform().LocalEulerAngles().z, 270, 1) << "turned to the right";

    // The first call removes the target; the second finds nothing left and says so.
    EXPECT_TRUE(indicators->UnRegister({right->GetTransform()}));
    EXPECT_FALSE(indicators->UnRegister({right->GetTransform()}));
}

TEST_F(OverlaysTest, APopupWithoutACloseAnimationIsPooledAtTheNextLateUpdate) {
    const auto target = Spawn(R"({"position": [0, 0, 10]})");
    // Without an animator, and with a ready animator but no closing state.
    for (const std::string_view item : {"", R"(, "mainItem": "#Item", "closeState": -1)"}) {
        const auto prefab = LoadText<WorldPopupCanvas>(fmt::format(R"({{"Canvas": {{}}, "RectTransform": {{}},
            "WorldPopupCanvas": {{"canvas": ".", "cameraOffset": 2{}}},
            "children": {{"Item": {{"UIItem": {{"animator": ".", "states": ["shown"]}},
                                   "Animator": {{"controller": {{"states": {{"shown": {{"length": 1}}}}}}}}}}}}}})",
                                                                   item));
        WorldPopupCanvas::Referance<WorldPopupCanvas> reference;
        reference.res = prefab;
        reference.Open(*player, target->GetTransform());
        const auto popup = reference.Instance();
        Step();
        // The target is 10 away, but the pop-up is drawn on the line to it at the camera offset of
        // 2.
        EXPECT_TRUE(Vector3::Approximately(popup->GetTransform().Position(), {0, 0, 2}));

        reference.Close(*player);
        // Close alone leaves the pop-up active. With no closing animation to wait for, the next
        // frame puts it away, and opening again must give the same instance.
        EXPECT_TRUE(popup->GetSceneObject().IsActiveSelf());
        Step();
        EXPECT_FALSE(popup->GetSceneObject().IsActiveSelf()) << item;
        reference.Open(*player, target->GetTransform());
        EXPECT_EQ(reference.Instance(), popup) << "taken from the pool again";
    }
}

// A pop-up over something at the screen's edge slides in as far as it must to show whole, and back once it fits.
TEST_F(OverlaysTest, AWorldCanvasAtTheScreensEdgeSlidesJustIntoViewAndBackOnceItFits) {
    // The turned owner makes local and world positions differ, so a slide worked out in the wrong
    // space would miss the edge.
    const auto owner = Spawn(R"({"position": [0, 0, 10], "rotation": [0, 30, 0]})");
    // At a scale of 0.01 the content is 2 by 0.6 units. It is larger than the canvas's own 40 by
    // 20 rectangle, so the fit has to be measured on "Pop".
    const auto popup = Spawn<CanvasKeepOnScreen>(R"({"scale": 0.01, "Canvas": {"mode": "World"},
        "RectTransform": {"size": [40, 20]}, "CanvasLookAtCamera": {},
        "children": {"Pop": {"RectTransform": {"size": [200, 60]}, "Image": {}}},
        "CanvasKeepOnScreen": {"content": "#Pop", "margin": 8}})",
                                                 {.parent = owner->GetTransform()});
    const Vector2 screen = Screen::Size();
    // The content's rectangle in screen pixels, taken from its opposite corners.
    const auto shown = [&] {
        const Transform& pop = *popup->GetTransform().Find("Pop");
        const Rect rect = pop.GetComponent<RectTransform>()->GetRect();
        const Ref<Canvas> canvas = Canvas::Above(*popup);
        return Rect::FromMinMax(canvas->LocalToScreen(pop, rect.Min()), canvas->LocalToScreen(pop, rect.Max()));
    };

    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // The centre lies right on the side of the view and 0.1 below its top, so about half the
        // width and a strip at the top would be cut off. Both gaps must become the margin of 8
        // pixels.
        const Vector3 edge(side * camera->HalfSizeAt(10).x, camera->HalfSizeAt(10).y - 0.1f, 10);
        popup->GetTransform().SetPosition(edge);
        // Read before the Step, which slides the canvas away from where it was put.
        const Vector3 placed = popup->GetTransform().LocalPosition();
        Step();
        const Rect rect = shown();
        EXPECT_NEAR(side < 0 ? rect.XMin() : screen.x - rect.XMax(), 8, 0.5f) << fmt::format("{}", rect);
        EXPECT_NEAR(screen.y - rect.YMax(), 8, 0.5f) << fmt::format("{}", rect);

        // A position set from outside replaces the old one. Taking the earlier slide back off it
        // would move the canvas from the centre.
        popup->GetTransform().SetPosition({0, 0, 10});
        Step();
        EXPECT_TRUE(Vector3::Approximately(popup->GetTransform().Position(), {0, 0, 10})) << "Placed anew, it stays.";
        popup->GetTransform().SetLocalPosition(placed);
        Step();
        // Moves the camera instead of the canvas, so that the content fits with its place
        // untouched and the slide has to be undone.
        camera->GetTransform().SetPosition(edge - Vector3(0, 0, 10));
        Step();
        EXPECT_TRUE(Vector3::Approximately(popup->GetTransform().LocalPosition(), placed)) << "Back where it was put.";
        // Back to the origin, because the next side's edge is reckoned from there.
        camera->GetTransform().SetPosition({});
    }
}

}  // namespace
}  // namespace Korvel::UI
