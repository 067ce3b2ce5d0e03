/*
 * Builds small canvases from JSON, lets a frame pass, and checks where rectangles land in screen
 * pixels. Most expected numbers follow from a 450 by 800 screen, on which one canvas unit is one
 * pixel. Later steps resize the screen, reparent objects or change text, then check that the
 * layout has caught up. The last test needs no world and checks the parsing of rich text.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "support/finger.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using namespace Testing;

class UiLayout : public WorldTest {
protected:
    /// One pixel for each unit.
    UiLayout() { Screen::Resize(450, 800); }

    // Wraps the children in a root canvas and runs one frame, so a test can measure right after
    // the call.
    void Show(const std::string& children) {
        Spawn(R"({"Canvas": {}, "children": )" + children + "}");
        Step();
    }

    template <class T = RectTransform>
    static T& Named(std::string_view name) {
        // Hidden objects are found too. The result is dereferenced at once, so the name must exist
        // and its object must carry a T.
        return *Scene::FindObject(name, Search::IncludeInactive)->GetComponent<T>();
    }

    static void ExpectOnScreen(std::string_view name, Rect pixels) {
        SCOPED_TRACE(name);
        // The points {0, 0} and {1, 1} are fractions of the rectangle, so its lower left and upper
        // right corners are compared, which checks position and size together.
        EXPECT_THAT(Vector3(PixelOf(name, {0, 0})), IsNear(Vector3(pixels.Min())));
        EXPECT_THAT(Vector3(PixelOf(name, {1, 1})), IsNear(Vector3(pixels.Max())));
    }
};

TEST_F(UiLayout, AnchorsAndMarginsFollowTheScreen) {
    Show(R"({
        "Corner": {"RectTransform": {"anchor": "TopRight", "size": [40, 20], "margin": 10}},
        "Bar": {"RectTransform": {"anchor": "StretchBottom", "size": [0, 50], "margin": [20, 5]}},
        "Group": {"children": {"Fill": {"Image": {}}}}
    })");
    // The right edge is 450 - 10 = 440, less the width of 40 gives 400. From the top, 800 - 10 -
    // 20 gives 770.
    ExpectOnScreen("Corner", {400, 770, 40, 20});
    // A stretched axis takes its margin from both ends: 450 - 2 * 20 = 410.
    ExpectOnScreen("Bar", {20, 5, 410, 50});
    ExpectOnScreen("Fill", {0, 0, 450, 800});

    Screen::Resize(1600, 400);
    Step();
    // The scale is the smaller of 1600 / 450 and 400 / 800, so 0.5. Sizes and margins halve, while
    // anchors still hold to the real edges: 1600 - 5 - 20 = 1575.
    ExpectOnScreen("Corner", {1575, 385, 20, 10});
    ExpectOnScreen("Bar", {10, 2.5f, 1580, 25});
    ExpectOnScreen("Fill", {0, 0, 1600, 400});
}

TEST_F(UiLayout, MovingTheTransformMovesTheAnchoredPositionAndCopiesKeepIt) {
    Show(R"({"Dot": {"RectTransform": {"anchor": "BottomLeft", "position": [10, 10], "size": 4}}})");
    Transform& dot = Named("Dot").GetTransform();
    // Writing the transform directly must flow back into the anchored position, or the next layout
    // would put the dot back at 10.
    dot.SetLocalPosition(dot.LocalPosition() + Vector3(5, 0, 0));
    const Ref<RectTransform> copy = Instantiate(Ref(Named("Dot")), {.parent = dot.Parent()});

    // Only the height grows, so the scale stays 1 and the dot's pixels can be compared unchanged.
    Screen::Resize(450, 1050);
    Step();
    ExpectOnScreen("Dot", {15, 10, 4, 4});
    EXPECT_EQ(copy->AnchoredPosition(), Vector2(15, 10));
}

// A menu waits hidden until it is shown, and what opens it may first look at where its parts stand.
TEST_F(UiLayout, ARectangleNotYetShownAlreadyPlacesItsObject) {
    const std::string dot = AddText(R"({"RectTransform": {"size": 40, "position": [0, 50]}})");
    const std::string parts = R"("Box": {"RectTransform": {"size": 120, "position": [0, -200]}},
        "Dot": {"template": ")" +
                              dot + R"(", "RectTransform": {"position": [30, -100]}})";
    const Ref<SceneObject> menu = Spawn(R"({"active": false, "Canvas": {}, "children": {"Panel": {
        "RectTransform": {"size": 300}, "children": {)" +
                                        parts + "}}}}");
    // No frame has run since the spawn and the menu is inactive, so the positions must come from
    // the rectangles on demand.
    EXPECT_EQ(Named("Box").GetTransform().LocalPosition(), Vector3(0, -200, 0));
    EXPECT_EQ(Named("Dot").GetTransform().LocalPosition(), Vector3(30, -100, 0));

    menu->SetActive(true);
    Step();
    // The panel's middle is the screen's, (225, 400). The box's middle is 200 lower, and half its
    // size of 120 leads to the corner (165, 140).
    ExpectOnScreen("Box", {165, 140, 120, 120});
    // The size of 40 comes from the template, while the position given beside it replaces the
    // template's own.
    ExpectOnScreen("Dot", {235, 280, 40, 40});
}

// Also when a wide picture has come nearer about a point above its middle, which takes the view off the camera's axis.
TEST_F(UiLayout, ACameraCanvasCoversItsCamerasView) {
    Screen::Resize(1280, 720);
    Spawn(R"({"children": {
        "Eye": {"Camera": {"wideZoom": 0.5, "wideAnchor": 0.9}, "position": [3, 2, 1], "rotation": [20, 40, 0]},
        "Screen": {"Canvas": {"mode": "Camera", "worldCamera": "#Eye", "planeDistance": 2}}
    }})");
    Step();
    const auto corners = Named("Screen").WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. They must meet the corners of the
    // view at a depth of 2, the plane distance.
    EXPECT_THAT(Camera::Main()->WorldToViewportPoint(corners[0]), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(Camera::Main()->WorldToViewportPoint(corners[2]), IsNear(Vector3(1, 1, 2)));
}

TEST_F(UiLayout, ARowSharesItsLengthAndFollowsItsChildren) {
    Show(R"({"Row": {
        "RectTransform": {"anchor": "BottomLeft", "size": [300, 60]},
        "Row": {"padding": 10, "spacing": 5, "stretch": true},
        "children": {
            "A": {"RectTransform": {"size": 50}},
            "B": {"RectTransform": {}, "LayoutItem": {"flex": 1}},
            "C": {"RectTransform": {"size": 20}}
        }
    }})");
    ExpectOnScreen("A", {10, 10, 50, 40});
    // B takes what is left: 300 less 20 for padding, 10 for two gaps, and 50 and 20 for its
    // neighbours, which is 200. Stretch gives each child the height 60 - 20 = 40.
    ExpectOnScreen("B", {65, 10, 200, 40});
    ExpectOnScreen("C", {270, 10, 20, 40});

    Named("A").GetSceneObject().SetActive(false);
    Step();
    // A hidden child gives up its gap as well as its width: 300 - 20 - 5 - 20 = 255.
    ExpectOnScreen("B", {10, 10, 255, 40});

    // Order along the row is sibling order, so moving C to the front must lay the row out again.
    Named("C").GetTransform().SetSiblingIndex(0);
    Step();
    ExpectOnScreen("C", {10, 10, 20, 40});
}

// Canvases and rectangles keep what they found above them, so each change of what stands above must reach them.
TEST_F(UiLayout, CanvasesAndRectanglesFollowWhatStandsAboveThem) {
    Show(R"({"Box": {"RectTransform": {"size": [100, 60]}}, "Holder": {"children": {"Sub": {"Canvas": {},
             "children": {"Fill": {"RectTransform": {"anchor": "Stretch"}}}}}}})");
    Canvas& outer = *Canvas::Above(Named("Box"));
    Canvas& sub = Named<Canvas>("Sub");
    SceneObject& holder = Named<Transform>("Holder").GetSceneObject();
    ASSERT_EQ(&sub.Root(), &outer);

    // Each change below is checked without a frame in between, so the cached root must be right as
    // soon as the call returns.
    holder.GetTransform().SetParent({}, Keep::WorldPose);
    EXPECT_TRUE(sub.IsRoot());
    Canvas& added = holder.AddComponent<Canvas>();
    // A canvas added above takes over as root from one that was a root itself, and its destruction
    // must hand that back.
    EXPECT_EQ(&sub.Root(), &added);
    DestroyImmediately(Ref(added));
    EXPECT_TRUE(sub.IsRoot());
    holder.GetTransform().SetParent(Named("Box").GetTransform(), Keep::LocalPose);
    EXPECT_EQ(&sub.Root(), &outer);

    Named("Fill").GetTransform().SetParent(Named("Box").GetTransform(), Keep::LocalPose);
    Step();
    // The stretched child takes the size of its new parent, not of the canvas it left.
    EXPECT_EQ(Named("Fill").Size(), Vector2(100, 60));
}

TEST_F(UiLayout, NestedFittersSettleWithinAFrame) {
    Show(R"({"List": {
        "RectTransform": {"anchor": "TopLeft", "size": [120, 0]},
        "Column": {"stretch": true}, "SizeFitter": {"height": true},
        "children": {
            "Note": {"Text": {"text": "one", "fontSize": 20, "wrap": true}, "SizeFitter": {"height": true}},
            "Grid": {"Grid": {"cellSize": 50, "spacing": 10}, "SizeFitter": {"height": true},
                     "children": {"A": {"Image": {}}, "B": {"Image": {}}, "C": {"Image": {}}}}
        }
    }})");
    // One line of text is 22 high. The width of 120 fits two cells of 50 with a gap of 10, so
    // three cells need two rows: 50 + 10 + 50 = 110.
    EXPECT_NEAR(Named("List").Size().y, 22 + 110, 0.01f);
    // The second row starts 22 + 60 below the top and is 50 high: 800 - 82 - 50 = 668. The 10
    // units left over in the width are split, hence x 5.
    ExpectOnScreen("C", {5, 668, 50, 50});

    Named<Text>("Note").SetText("seventeen seventeen seventeen");
    Step();
    // The longer text wraps to three lines, and the new height must pass from the note to the list
    // in one frame. The fitter makes room, so the font size stays 20.
    EXPECT_NEAR(Named("List").Size().y, 3 * 22 + 110, 0.01f);
    EXPECT_EQ(Named<Text>("Note").ShownFontSize(), 20);
}

TEST_F(UiLayout, TextShrinksOnlyAsFarAsItMust) {
    Show(R"({"Price": {"RectTransform": {"size": [80, 40]}, "Text": {"text": "12", "fontSize": 30}}})");
    Text& price = Named<Text>("Price");
    EXPECT_EQ(price.ShownFontSize(), 30);

    price.SetText("1,234,567");
    // The lower bound matters as much as the upper one: a text shrunk further than the width of 80
    // demands fails too.
    EXPECT_THAT(price.ShownArea().width, testing::AllOf(testing::Gt(79), testing::Lt(80.1f)));
}

TEST(RichText, StylesKnownTagsAndKeepsTheRest) {
    const auto characters = ParseText("<color=red>a<b>é</b></color><i>\xff", true);
    std::u32string codes;
    for (const StyledCharacter& each : characters) codes += each.code;
    // An unknown tag stays as plain text, and a byte that is not valid UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(codes, U"aé<i>\ufffd");
    EXPECT_EQ(characters[1].color, Color32(255, 0, 0));
    EXPECT_TRUE(characters[1].bold);
    EXPECT_FALSE(characters[0].bold || characters[2].bold || characters[2].color);
}

}  // namespace
}  // namespace Korvel::UI
