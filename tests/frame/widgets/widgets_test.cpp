/*
 * Checks the smaller interface widgets: canvas creation, editor gestures, size fitting, scaling,
 * safe areas and the flying or bursting images. Each test builds a tiny scene from text, lets
 * frames pass by hand and compares positions, sizes or play counts with values worked out from
 * that scene. Animated widgets are stepped by chosen times, so a check can fall just before or
 * just after a landing.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/events/raycast.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "frame/register_types.h"
#include "frame/widgets/burst_flight.h"
#include "frame/widgets/content_size_fitter_plus.h"
#include "frame/widgets/spoke_burst.h"
#include "frame/widgets/ui_aspect_scaler.h"
#include "frame/widgets/ui_editor_tools.h"
#include "frame/widgets/ui_extensions.h"
#include "frame/widgets/ui_image_transition.h"
#include "frame/widgets/ui_safe_area.h"
#include "support/finger.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using namespace Testing;

class Widgets : public WorldTest {
protected:
    Widgets() : WorldTest(RegisterFrameTypes) { Screen::Resize(450, 800); }

    /// Shows `panel` on a canvas, and returns the first `T` in it.
    template <class T>
    T& Show(const std::string& panel) {
        const auto root = Spawn(R"({"Canvas": {}, "Raycaster": {}, "children": {"Panel": )" + panel + "}}");
        Step();
        return *root->GetComponentInChildren<T>();
    }
};

TEST_F(Widgets, ACreatedCanvasIsTouchableAndMapsPixelsExactlyFarFromTheOrigin) {
    Screen::Resize(900, 1600);
    // So far out, float positions are coarse, and a conversion that passes through world space
    // would lose precision.
    const auto camera = Spawn<Camera>(R"({"Camera": {}, "position": [0, 5, 9000], "rotation": [25, 0, 0]})");
    Canvas& canvas = UIExtensions::CreateCanvas({}, "Controls", camera, true);
    const auto child = Spawn(R"({"position": [100, 0, 0], "scale": 2})", {.parent = canvas.GetTransform()});

    // The pixel is the lower right corner. The canvas is 450 by 800 units, two pixels to a unit,
    // so the corner lies half of that from the centre.
    EXPECT_EQ(UIExtensions::ToLocal(canvas.GetTransform(), canvas.GetRectTransform(), {900, 0}), Vector2(225, -400));
    // The child sits 100 to the right at twice the scale: (225 - 100) / 2 = 62.5 and -400 / 2 =
    // -200.
    EXPECT_EQ(UIExtensions::ToLocal(child->GetTransform(), canvas.GetRectTransform(), {900, 0}), Vector2(62.5f, -200));
    EXPECT_THAT(RaycastAll({5, 5}), testing::ElementsAre(Ref(canvas.GetSceneObject())));
}

TEST_F(Widgets, TheFirstWillingToolTakesAGestureAndTheRestGoToTheParent) {
    auto& tools = Show<UIEditorTools>(R"({"ScrollView": {"content": "#Content"}, "children": {"Content": {
        "RectTransform": {"anchor": "StretchTop", "size": [0, 2000]}, "NonDrawingGraphic": {}, "UIEditorTools": {}}}})");
    std::string heard;
    // The answer to press and drag is fixed for each tool, and its release writes its letter, so
    // the text tells which tool held the gesture. The name and the answer are captured by value
    // because they end with this call, while the callbacks live on.
    const auto tool = [&](char name, UIEditorTools::ActivationRule rule, bool willing) {
        return UIEditorTools::Tool{.rule = rule,
                                   .onPress = Unbound([willing] { return willing; }),
                                   .onDrag = Unbound([willing] { return willing; }),
                                   .onRelease = Unbound([&heard, name] { heard += name; })};
    };
    using enum UIEditorTools::Mode;
    // In order: a tool that declines each press, one that needs Shift, and one that takes drags of
    // finger 7 alone. A finger of -1 leaves the choice of finger open.
    tools + tool('u', {Press, -1}, false) + tool('s', {Press, -1, EventModifiers::Shift}, true) +
        tool('d', {Drag, 7}, true);
    const RectTransform& content = RectTransform::Of(tools);

    // The first tool declines and Shift isn't held, so the press finds no taker and the drag goes
    // to the third tool.
    Finger(7).Press({200, 200}).MoveBy({0, 90}, 3).Release();
    // Either Shift key has to satisfy the rule, so the right one is used here.
    Input::SetKey(Key::RightShift, true);
    Finger().Press({200, 200}).MoveBy({0, 90}, 3).Release();
    EXPECT_EQ(heard, "ds");
    // Both gestures were held by a tool, so the scroll view around them hasn't moved.
    EXPECT_EQ(content.AnchoredPosition().y, 0);

    Input::SetKey(Key::RightShift, false);
    Finger().Press({200, 200}).MoveBy({0, 90}, 3);
    EXPECT_EQ(heard, "ds");
    // Without a willing tool the drag reaches the scroll view. Of three moves of 30 the first goes
    // into starting the drag, which leaves 60.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 60);
    EXPECT_THROW(UIEditorTools::IsSatisfied(EventModifiers::FunctionKey), InvalidOperation);
}

TEST_F(Widgets, TheFitterTakesTheLargestOfContentMinimumAndShareOfTheParent) {
    auto& fitter = Show<ContentSizeFitterPlus>(R"({"RectTransform": {"size": 400}, "children": {"Fitted": {
        "RectTransform": {"size": 7}, "Row": {"padding": 50},
        "ContentSizeFitterPlus": {"horizontalFitMode": "PreferredSize", "minSize": 150, "minSizeRatio": 0.5}}}})");
    RectTransform& rect = fitter.GetRectTransform();
    // The width is the largest of three: padding 50 + 50 = 100, minimum 150 and half of the
    // parent's 400 = 200. The height has no fit mode and keeps its 7.
    EXPECT_EQ(rect.Size(), Vector2(200, 7));

    // Half of the parent is now 50, so the minimum of 150 decides.
    rect.ParentRect()->SetSizeDelta({100, 100});
    Step();
    EXPECT_EQ(rect.Size().x, 150);

    // With no minimum, the content's 100 is larger than the parent's share of 50.
    fitter.SetMinSize({});
    Step();
    EXPECT_EQ(rect.Size().x, 100);
}

TEST_F(Widgets, TheAspectScalerFitsOrCoversItsParent) {
    auto& scaler = Show<UIAspectScaler>(R"({"RectTransform": {"size": [300, 200]}, "children": {"Scaled": {
        "RectTransform": {"size": 100, "position": 9}, "UIAspectScaler": {"aspectMode": "FitInParent"}}}})");
    // The parent is 300 by 200 and the child 100 square, so the factors are 3 and 2. Fitting takes
    // the smaller, and the offset of 9 is reset to the centre.
    EXPECT_EQ(scaler.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(scaler.GetTransform().LocalPosition(), Vector3());

    // Covering takes the larger factor, and it applies at once, without a frame in between. The
    // same holds when the parent is resized: 300 by 500 gives 5.
    scaler.SetAspectMode(UIAspectScaler::AspectMode::EnvelopeParent);
    EXPECT_EQ(scaler.GetTransform().LocalScale().x, 3);
    RectTransform::Of(scaler).ParentRect()->SetSizeDelta({300, 500});
    EXPECT_EQ(scaler.GetTransform().LocalScale().x, 5);
}

TEST_F(Widgets, TheSafeAreaKeepsItsConformingSidesClear) {
    Show<UISafeArea>(R"({"RectTransform": {}, "UISafeArea": {"conformTop": false}})");
    // The area ends at 10 + 400 = 410 across and 20 + 700 = 720 up. The top isn't kept clear, so
    // the panel still reaches 800 there.
    Screen::SetSafeArea({10, 20, 400, 700});
    Step();
    EXPECT_THAT(Vector3(PixelOf("Panel", {0, 0})), IsNear(Vector3(10, 20, 0)));
    EXPECT_THAT(Vector3(PixelOf("Panel", {1, 1})), IsNear(Vector3(410, 800, 0)));
}

TEST_F(Widgets, AMisplacedSafeAreaReportsOnceAndRemovesItself) {
    const auto bare = Spawn<UISafeArea>(R"({"name": "A", "UISafeArea": {}})");
    const auto loose = Spawn<UISafeArea>(R"({"name": "B", "RectTransform": {}, "UISafeArea": {}})");
    Step();
    // Both references are empty after one frame, so the components are gone and can't report
    // again.
    EXPECT_FALSE(bare || loose);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot apply safe area - no RectTransform found on A",
                                                   "Cannot apply safe area - no Canvas found on parent of B"));
}

TEST_F(Widgets, AnImageFliesToAMovingRectangleAndIsReused) {
    auto& transition = Show<UIImageTransition>(
        R"({"UIImageTransition": {}, "children": {"Goal": {"RectTransform": {"size": [30, 60], "pivot": 0}}}})");
    const Ref<Transform> space = transition.GetTransform();
    const auto goal = space->Find("Goal")->GetComponent<RectTransform>();
    Texture icon(100, 100);
    int arrivals = 0;
    const UIImageTransition::TransitionParameters flight{.source = Bounds::FromCenterSize({}, {10, 10, 0}),
                                                         .target = {space, goal},
                                                         .simulationParent = space,
                                                         .sprite = icon,
                                                         .fitInFrame = true,
                                                         .onComplete = Unbound([&] { ++arrivals; }),
                                                         .time = 0.5f};
    // The flight still moves with scaled time stopped, so it runs on unscaled time.
    Time::SetScale(0);
    transition.TranslateImage(flight);
    // Moved after the start, so the target has to be read during the flight. With its pivot in the
    // corner, the goal's centre is 85 + 15 = 100 across and 10 + 30 = 40 up, and half-way from the
    // origin is 50 and 20.
    goal->SetAnchoredPosition({85, 10});
    Step(1, 0.25f);
    const Ref<Transform> image = space->Find("-");
    EXPECT_THAT(image->LocalPosition(), IsNear(Vector3(50, 20, 0)));
    // The square icon fits the 30 by 60 frame at 30, and half-way from a size of 10 to 30 is 20.
    EXPECT_THAT(image->LocalScale(), IsNear(Vector3(20, 20, 20)));

    Step(1, 0.25f);
    // The first flight has landed and given its image back, so this one takes it: the children are
    // still the goal and one image. Stopped early, it counts as no arrival.
    transition.TranslateImage(flight).Stop();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(space->ChildCount(), 2);
    EXPECT_FALSE(image->GetSceneObject().IsActiveSelf());
}

// Coins seen to reach a balance: they burst out of a point by the spread in the canvas's pixels, fly on one after
// another to wherever the balance has got to, and each landing plays the flight's own item and the balance's punch.
TEST_F(Widgets, CopiesBurstFromAPointAndLandOneAfterAnotherOnAMovingRectangle) {
    const auto sky = Spawn(R"({"Canvas": {"scaler": {"referenceSize": [225, 400]}},
        "BurstFlight": {"image": "#Coin", "count": 3, "spread": 50, "burstTime": 0.2, "flightTime": 0.3, "stagger": 0.1,
                        "landingScale": 0.5, "landed": "#Tick"},
        "children": {"Coin": {"RectTransform": {"size": 20}, "Image": {}},
                     "Goal": {"RectTransform": {"anchor": "TopRight", "size": 40, "position": [-30, -30]}},
                     "Tick": {"BasicReusableItem": {"mainObject": "#Tick/Shown"}, "children": {"Shown": {}}},
                     "Punch": {"BasicReusableItem": {"mainObject": "#Punch/Shown"}, "children": {"Shown": {}}}}})");
    Step();
    BurstFlight& flight = *sky->GetComponent<BurstFlight>();
    const auto goal = sky->GetTransform().Find("Goal")->GetComponent<RectTransform>();
    const auto played = [&](const char* name) {
        return sky->GetTransform().Find(name)->GetComponent<BasicReusableItem>()->RunId();
    };
    // The goal's pivot is in its corner, 30 from the screen's edges, and half its size of 40 is 20
    // more, which makes 50 units to the centre.
    EXPECT_THAT(*BurstFlight::CentrePixel(*goal), IsNear(Vector2(450 - 2 * 50, 800 - 2 * 50)))
        << "Twice the reference.";

    const Vector2 start(100, 100);
    // Sends two although the flight may use three; the third copy must stay hidden throughout.
    flight.Fly(start, goal, sky->GetTransform().Find("Punch")->GetComponent<BasicReusableItem>(), 2);
    std::vector<Ref<Transform>> copies;
    for (const Ref<Transform>& child : sky->GetTransform().Children()) {
        // The copies are picked out by leaving aside the scene's own children, so a new child in
        // the text above has to be added here.
        const std::string& name = child->GetSceneObject().Name();
        if (name != "Goal" && name != "Tick" && name != "Punch" && child != flight.image->GetTransform()) {
            copies.push_back(child);
        }
    }
    ASSERT_EQ(copies.size(), 3u) << "As many as it may send, made beside the image.";
    const auto shown = [&](std::size_t index) { return copies[index]->GetSceneObject().IsActiveSelf(); };
    const auto at = [&](std::size_t index) { return copies[index]->Position().XY(); };
    // Copies wait at the starting point while hidden, so none flashes up elsewhere when its turn
    // comes.
    EXPECT_THAT(at(1), IsNear(start));
    EXPECT_FALSE(shown(0));

    Step(1, 0.05f);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "One after another.";
    // The clock is at 0.2, the end of the first copy's burst and the start of its flight.
    Step(1, 0.15f);
    const Vector2 burst = at(0);
    EXPECT_GT(Vector2::Distance(burst, start), 50);
    EXPECT_LT(Vector2::Distance(burst, start), 140) << "The spread of 50 is 100 pixels here.";

    // Moved in mid-flight; the copy has to arrive at the new place. The clock then reaches 0.49,
    // just short of the landing at 0.2 + 0.3 = 0.5.
    goal->SetAnchoredPosition({-200, -30});
    const Vector2 moved = *BurstFlight::CentrePixel(*goal);
    Step(1, 0.29f);
    EXPECT_LT(Vector2::Distance(at(0), moved), 0.15f * Vector2::Distance(burst, moved)) << "Nearly there.";
    EXPECT_LT(copies[0]->LocalScale().x, 0.6f);
    EXPECT_EQ(played("Punch"), 0);

    // At 0.51 the first copy has landed. The second set out 0.1 later and is due at 0.6, so the
    // flight as a whole goes on.
    Step(1, 0.02f);
    EXPECT_FALSE(shown(0));
    EXPECT_EQ(played("Punch"), 1);
    EXPECT_EQ(played("Tick"), 1);
    EXPECT_TRUE(flight.IsFlying());
    Step(1, 0.1f);
    EXPECT_FALSE(flight.IsFlying());
    EXPECT_EQ(played("Punch"), 2);
    EXPECT_EQ(played("Tick"), 2);
    EXPECT_FALSE(shown(1) || shown(2)) << "The third was never sent.";

    // A paused game holds a flight on its own clock, and a menu's flies on.
    Time::SetScale(0);
    // The scaled flight comes first and hangs at its start; the next Fly begins over with the same
    // copies.
    for (const bool unscaled : {false, true}) {
        flight.unscaledTime = unscaled;
        flight.Fly(start, goal, {});
        Step(1, 0.15f);
        EXPECT_EQ(Vector2::Distance(at(0), start) > 1, unscaled) << unscaled;
    }
}

// The spokes share the full turn: 360 / 4 = 90 degrees apart, starting from the angle of 10. The
// two scales are repeated in turn for the four spokes.
TEST_F(Widgets, ASpokeBurstTurnsCopiesOfItsSpokeEvenlyAndPlaysThemAll) {
    const auto burst =
        Spawn<SpokeBurst>(R"({"SpokeBurst": {"spoke": "#Spoke", "count": 4, "angle": 10, "scales": [1, 2]},
        "children": {"Spoke": {"BasicReusableItem": {"mainObject": "#Spoke/Shown"}, "children": {"Shown": {}}}}})");
    burst->Play();
    std::vector<float> angles;
    std::vector<float> scales;
    for (const Ref<Transform>& spoke : burst->GetTransform().Children()) {
        angles.push_back(spoke->LocalRotation().EulerAngles().z);
        scales.push_back(spoke->LocalScale().x);
        // The original spoke is one of the four and must be played with its copies, each once.
        EXPECT_EQ(spoke->GetComponent<BasicReusableItem>()->RunId(), 1);
    }
    EXPECT_THAT(angles, testing::Pointwise(testing::FloatNear(1e-3f), {10.0f, 100.0f, 190.0f, 280.0f}));
    EXPECT_THAT(scales, testing::ElementsAre(1, 2, 1, 2));
    EXPECT_TRUE(burst->IsActive());
    burst->Play();
    EXPECT_EQ(burst->GetTransform().ChildCount(), 4) << "The spokes are made once.";
}

}  // namespace
}  // namespace Korvel::UI
