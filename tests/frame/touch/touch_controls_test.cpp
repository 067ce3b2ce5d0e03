/*
 * Checks controls that turn a finger on the screen into values for a game: steering by swipes, a
 * slider, a joystick and a redirector that hands drags from one control to another. Each test puts
 * its components on a surface covering a 450 by 800 screen, with a 200 wide area and a dot in it,
 * and then moves simulated fingers. Distances are in pixels, which the expected values are worked
 * out from.
 */
#include "engine/core/screen.h"
#include "engine/ui/widgets/scroll_view.h"
#include "frame/register_types.h"
#include "frame/touch/joystick.h"
#include "frame/touch/slider_control.h"
#include "frame/touch/swipe_navigation_control.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using namespace Testing;

class TouchControls : public WorldTest {
protected:
    static constexpr Vector2 Centre{225, 400};
    static constexpr auto Swipe = R"("SwipeNavigationControl": {"group": ".", "swipeArea": "#Area", "visual": "#Dot"})";

    TouchControls() : WorldTest(RegisterFrameTypes) { Screen::Resize(450, 800); }

    /// Puts `components` on a surface that covers the screen, and returns its `T`.
    template <class T>
    T& Show(const std::string& components) {
        const auto control = Spawn<T>(R"({"Canvas": {}, "Raycaster": {}, "CanvasGroup": {}, "NonDrawingGraphic": {},
            "children": {"Area": {"RectTransform": {"size": 200}}, "Dot": {"RectTransform": {}}}, )" +
                                      components + "}");
        Step();
        return *control;
    }
};

TEST_F(TouchControls, SteeringFollowsMovementDecaysAndIsPinnedBeyondTheEdge) {
    const auto& swipe = Show<SwipeNavigationControl>(Swipe);
    Finger finger;
    finger.Press(Centre);
    EXPECT_EQ(swipe.Input(), Vector2());

    finger.MoveBy({5, 0});
    EXPECT_NEAR(swipe.Input().x, 0.1f, 1e-5f);
    // A frame without movement lets the input fade, here from 0.1 to 0.08. The next check shows
    // that the fading stops with the time scale.
    Step();
    EXPECT_NEAR(swipe.Input().x, 0.08f, 1e-5f);
    Time::SetScale(0);
    Step();
    EXPECT_NEAR(swipe.Input().x, 0.08f, 1e-5f);

    Time::SetScale(1);
    // The finger is now 125 right and 120 below the centre, past the area's half width of 100 both
    // ways, so the input holds at its limit instead of fading.
    finger.MoveBy({120, -120});
    RunFor(2);
    EXPECT_TRUE(Vector2::Approximately(swipe.Input(), {5, -5}, 1e-3f));
    finger.Release();
    EXPECT_EQ(swipe.Input(), Vector2());
}

TEST_F(TouchControls, LiftingAndLandingWithinAFrameIsNoSwipe) {
    const auto& swipe = Show<SwipeNavigationControl>(Swipe);
    Finger().Press(Centre);
    // The lift goes straight to Input, so the next landing follows it at once. The jump of 80
    // pixels must not be read as movement.
    Input::Release(0, Centre);
    Finger().Press(Centre + Vector2(80, 0));
    EXPECT_EQ(swipe.Input(), Vector2());
}

TEST_F(TouchControls, OneFingerIsFollowedUntilItLiftsOrTheControlIsSwitchedOff) {
    auto& control = Show<SwipeNavigationControl>(Swipe);
    std::string edges;
    // Looks at the control once a frame and notes the frames of going down and up, which shows a
    // missed or doubled edge.
    World::On(FramePhase::Waits, Unbound([&] { edges += control.IsDown() ? "d" : control.IsUp() ? "u" : ""; }));

    Finger first(1);
    first.Press(Centre).MoveBy({30, 0});
    // A second finger that lands, moves and lifts meanwhile has no effect on the one being
    // followed.
    Finger(2).Press(Centre).MoveBy({0, 50}).Release();
    EXPECT_EQ(control.PointerPosition(), Vector2(30, 0));
    EXPECT_EQ(PixelOf("Dot"), Centre + Vector2(30, 0));

    // Switching off ends the press, and the touches that follow add no edges: "du" is one press
    // and one release.
    control.SetEnabled(false);
    first.Release().Press(Centre).Release();
    EXPECT_FALSE(control.VisualEnabled());
    EXPECT_EQ(edges, "du");

    control.SetEnabled(true);
    first.Press(Centre);
    control.GetSceneObject().SetActive(false);
    first.Release();
    EXPECT_FALSE(control.Pressed());
}

TEST_F(TouchControls, TheSliderRunsFromEndToEndOrFromWhereTheFingerLands) {
    auto& slider = Show<SliderControl>(R"("SliderControl": {"limits": "#Area"})");
    // A point at half height, given as a fraction of the area's width; fractions above 1 lie
    // outside it.
    const auto along = [](float fraction) { return PixelOf("Area", {fraction, 0.5f}); };
    Finger finger;
    finger.Press(along(0));
    EXPECT_FLOAT_EQ(slider.GetValue(), -1);
    // The value is twice the fraction minus one: 0 gives -1 and 0.75 gives 0.5. At 1.5 it would be
    // 2 and is held at 1.
    finger.MoveTo(along(0.75f));
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.5f);
    finger.MoveTo(along(1.5f));
    EXPECT_FLOAT_EQ(slider.GetValue(), 1);
    finger.Release();

    // The landing point now counts as zero. Moving from 0.3 to 0.55 is a quarter of the width,
    // which is 0.5 on a range two wide.
    slider.offsetRelativeToTouchDown = true;
    finger.Press(along(0.3f));
    EXPECT_EQ(slider.GetValue(), 0);
    finger.MoveTo(along(0.55f));
    EXPECT_NEAR(slider.GetValue(), 0.5f, 1e-5f);
}

TEST_F(TouchControls, TheJoystickTiltsAndTrailsTheFinger) {
    auto& stick = Show<Joystick>(R"("Joystick": {"radius": 40, "followFingerRadius": 60, "thumbVisual": "#Dot"})");
    std::vector<bool> dragged;
    stick.OnRelease += Unbound([&](bool wasDragged) { dragged.push_back(wasDragged); });

    Finger finger;
    finger.Press(Centre).MoveBy({20, 0});
    EXPECT_EQ(stick.Axis(), Vector2(0.5f, 0));
    // The finger is 80 from where it landed. The origin may trail by 60, so it shifts by 20; the
    // tilt is full, and the thumb stops at the radius, 20 + 40 = 60 from the centre.
    finger.MoveBy({60, 0});
    EXPECT_EQ(stick.Axis(), Vector2(1, 0));
    EXPECT_EQ(stick.LocalOrigin(), Vector2(20, 0));
    EXPECT_EQ(PixelOf("Dot"), Centre + Vector2(60, 0));

    finger.Release();
    // A tap without movement also raises OnRelease, but with false.
    Tap(Centre);
    EXPECT_EQ(stick.Axis(), Vector2());
    EXPECT_FALSE(Scene::FindObject("Dot"));
    EXPECT_THAT(dragged, testing::ElementsAre(true, false));
}

TEST_F(TouchControls, OnlyDragsInTheChosenDirectionAreRedirected) {
    auto& stick = Show<Joystick>(R"("Joystick": {"enabled": false}, "ScrollView": {"content": "#Area"},
        "DragInputRedirector": {"targetComponent": "#:Joystick", "componentToDisable": "#:ScrollView",
                                "redirectCase": "HorizontalMove"})");
    const auto scroll = stick.GetComponent<ScrollView>();
    // Equal movement both ways isn't horizontal. One pixel less upwards, as in the drag below, is
    // enough to make it so.
    Drag(Centre, {40, 40}, 2);
    EXPECT_FALSE(stick.IsDragging());

    Finger finger;
    finger.Press(Centre).MoveBy({40, 39}, 2);
    EXPECT_TRUE(stick.IsDragging());
    // The scroll view is off just while the joystick has the drag, so the two don't answer the
    // same finger.
    EXPECT_FALSE(scroll->Enabled());
    finger.Release();
    EXPECT_TRUE(scroll->Enabled());
}

}  // namespace
}  // namespace Korvel::UI
