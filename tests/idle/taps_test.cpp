/*
 * Checks how taps reach clickables through a full-screen control, and how clicks select things. A
 * finger presses at the pixel where the camera shows a clickable; the control finds the clickable
 * by ray or by nearness, asks the filter, and passes on down, up and click. The selection tests
 * need no pointer: they call HandleClick or the manager directly and look at the recorded changes.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "idle/taps/base_selectable.h"
#include "idle/taps/click_controls.h"
#include "idle/taps/selection_manager.h"
#include "idle_test.h"
#include "support/finger.h"

namespace Korvel::IdleGame::Testing {
namespace {

using Korvel::Testing::Finger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Notes what reaches it.
class RecordingClickable final : public AClickable {
public:
    static void Describe(Fields<RecordingClickable>& fields) { fields.Base<AClickable>(); }
    void HandlePointerDown() override { events.push_back("down"); }
    void HandleClick() override {
        events.push_back("click");
        // Keeps the base class's own handling of the click, which this override would otherwise
        // replace.
        AClickable::HandleClick();
    }
    void HandlePointerUp() override { events.push_back("up"); }
    std::vector<std::string> events;
};

/// Refuses the clickables it is told of.
class Veto final : public Component, public ClickControls::IClickFilter {
public:
    static void Describe(Fields<Veto>&) {}
    // While `refused` is unset no clickable matches it, so each press passes.
    bool ShouldClick(AClickable& clickable) override { return &clickable != refused.Get(); }
    Ref<AClickable> refused;
};

/// A camera at the origin looking along z, a full-screen tap control, and clickables 10 units ahead.
class Taps : public IdleTest {
protected:
    Taps() {
        // The types have to be known before any JSON names them, so they are added in the
        // constructor, ahead of SetUp.
        Assets().Types().Add<RecordingClickable>("RecordingClickable").Add<Veto>("Veto");
        Screen::Resize(450, 800);
    }
    void SetUp() override {
        PlayIdle();
        Spawn(R"({"Camera": {}})");
        // A "." refers to the object itself, so the canvas and the filter are the Canvas and the
        // Veto listed here.
        controls = Add<ClickControls>(R"({"Canvas": {"mode": "Camera"}, "Raycaster": {}, "NonDrawingGraphic": {},
            "ClickControls": {"canvas": ".", "mouseRadius": 50, "clickFilter": "."}, "Veto": {}})");
        controls->Start({.player = player});
        Step();
    }
    // The sphere is small, 0.1 at a distance of 10, so that a tap a little beside it misses it and
    // has to be matched by nearness.
    RecordingClickable& Clickable(float x, const std::string& fields = "") {
        RecordingClickable& clickable = *Add<RecordingClickable>(
            fmt::format(R"({{"RecordingClickable": {{{}}}, "SphereCollider": {{"radius": 0.1}}}})", fields),
            {x, 0, 10});
        Step();
        return clickable;
    }
    static Vector2 PixelOf(const Component& clickable) {
        return Camera::Main()->WorldToScreenPoint(clickable.GetTransform().Position()).XY();
    }

    Ref<ClickControls> controls;
};

TEST_F(Taps, ATapIsAPressAndAReleaseOnTheSameClickable) {
    RecordingClickable& a = Clickable(-2);
    RecordingClickable& b = Clickable(2);
    int clicks = 0;
    a.onClick = Unbound([&](AClickable&) { ++clicks; });
    Finger().Press(PixelOf(a)).Release();
    // The release is reported before the click.
    EXPECT_THAT(a.events, ElementsAre("down", "up", "click"));
    EXPECT_EQ(clicks, 1);

    a.events.clear();
    // The finger lifts over b, so a gets its up but no click, and b, which was never pressed, gets
    // nothing.
    Finger().Press(PixelOf(a)).MoveTo(PixelOf(b)).Release();
    EXPECT_THAT(a.events, ElementsAre("down", "up"));
    EXPECT_THAT(b.events, IsEmpty());
}

TEST_F(Taps, TheControlTakesThePointerOnlyOverAClickable) {
    RecordingClickable& a = Clickable(0);
    EXPECT_TRUE(controls->IsRaycastLocationValid(PixelOf(a)));
    Step();
    // At x = 0 the clickable appears in the middle of the 450 by 800 screen, so this corner is far
    // outside the mouse radius of 50.
    EXPECT_FALSE(controls->IsRaycastLocationValid({20, 20}));
}

TEST_F(Taps, OneFingerAtATimeAndLiftingItAlwaysEndsThePress) {
    RecordingClickable& a = Clickable(-2);
    RecordingClickable& b = Clickable(2);
    Finger first(0);
    Finger second(1);
    first.Press(PixelOf(a));
    // The first finger is still down, so neither the press nor the release of the second may reach
    // b.
    second.Press(PixelOf(b)).Release();
    EXPECT_THAT(b.events, IsEmpty());

    // The pressed clickable is gone before its finger lifts. The release still has to end the
    // press, or the control would go on waiting for the first finger and the tap on b below would
    // be ignored.
    DestroyImmediately(a.GetSceneObject());
    first.Release();
    EXPECT_FALSE(controls->IsRegistered(a));
    Finger().Press(PixelOf(b)).Release();
    EXPECT_THAT(b.events, ElementsAre("down", "up", "click"));
}

TEST_F(Taps, AFilterVetoesPresses) {
    RecordingClickable& a = Clickable(0);
    controls->GetComponent<Veto>()->refused = a;
    Finger().Press(PixelOf(a)).Release();
    // A refused press leaves nothing to release, so not even an up arrives.
    EXPECT_THAT(a.events, IsEmpty());
}

TEST_F(Taps, NearbyTapsReachEnabledClickablesAndRaysReachDisabledOnes) {
    RecordingClickable& a = Clickable(0);
    // 30 pixels beside the clickable is within the mouse radius of 50; the 60 further down is not.
    Finger().Press(PixelOf(a) + Vector2(30, 0)).Release();
    EXPECT_THAT(a.events, ElementsAre("down", "up", "click"));
    a.events.clear();
    Finger().Press(PixelOf(a) + Vector2(60, 0)).Release();
    EXPECT_THAT(a.events, IsEmpty());

    // Disabling takes the clickable off the control's register, which nearness goes by, but a ray
    // still finds it. The tap 30 pixels beside it is therefore lost, while the direct one goes
    // through.
    a.SetEnabled(false);
    EXPECT_FALSE(controls->IsRegistered(a));
    Finger().Press(PixelOf(a) + Vector2(30, 0)).Release();
    EXPECT_THAT(a.events, IsEmpty());
    Finger().Press(PixelOf(a)).Release();
    EXPECT_THAT(a.events, ElementsAre("down", "up", "click"));
}

class Selection : public IdleTest {
protected:
    void SetUp() override { PlayIdle(); }
    BaseSelectable& Selectable(const std::string& fields = "") {
        BaseSelectable& selectable = *Add<BaseSelectable>(fmt::format(R"({{"BaseSelectable": {{{}}}}})", fields));
        // Destroying the world deselects too, after this fixture is gone.
        selectable.onSelectionStateChanged = Unbound([changes = changes](BaseSelectable& changed) {
            changes->push_back(changed.Name() + (changed.Selected() ? " on" : " off"));
        });
        Step();
        return selectable;
    }
    SelectionManager& Manager() { return SelectionManager::Get(*player); }

    std::shared_ptr<std::vector<std::string>> changes = std::make_shared<std::vector<std::string>>();
};

TEST_F(Selection, SelectingOneDeselectsTheOtherFirst) {
    BaseSelectable& a = Selectable();
    BaseSelectable& b = Selectable();
    a.GetSceneObject().SetName("A");
    b.GetSceneObject().SetName("B");
    a.HandleClick();
    // The click on b first switches a off and then b on, so listeners never hear of a second
    // selection while the first still stands.
    b.HandleClick();
    EXPECT_THAT(*changes, ElementsAre("A on", "A off", "B on"));
    EXPECT_EQ(Manager().Selection(), Ref<BaseSelectable>(b));
}

TEST_F(Selection, ToggleFlipsAndAddHoldsSeveral) {
    BaseSelectable& toggled = Selectable(R"("onClickBehaviour": "Toggle")");
    toggled.HandleClick();
    toggled.HandleClick();
    EXPECT_FALSE(toggled.Selected());

    BaseSelectable& a = Selectable();
    BaseSelectable& b = Selectable();
    // Unlike a click, Add keeps what is selected already, and Selection() goes on giving the one
    // that was added first.
    Manager().Add(a);
    Manager().Add(b);
    EXPECT_TRUE(a.Selected() && b.Selected());
    EXPECT_EQ(Manager().Selection(), Ref<BaseSelectable>(a));
}

TEST_F(Selection, DisabledOrDestroyedSelectablesLeaveTheSelection) {
    // The field in the JSON selects the object without a click, and the manager has to know of it
    // as well.
    BaseSelectable& a = Selectable(R"("selected": true)");
    EXPECT_TRUE(a.Selected());
    EXPECT_EQ(Manager().Selection(), Ref<BaseSelectable>(a));
    // Nothing else is selected, so Selection() is null afterwards.
    a.SetEnabled(false);
    EXPECT_FALSE(a.Selected());
    EXPECT_FALSE(Manager().Selection());

    BaseSelectable& b = Selectable();
    b.HandleClick();
    DestroyImmediately(b.GetSceneObject());
    // The list itself is checked, as it must not keep an entry for the destroyed object.
    EXPECT_TRUE(Manager().Selected().empty());
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
