/*
 * Drives the interface with simulated fingers, keys and the scroll wheel, and records which
 * buttons report a click. Show builds a canvas and subscribes to its buttons, each click adds the
 * button's name to one string, and TakeClicks returns that string and empties it. The tests
 * therefore check both that the right button reacts, in the right order, and that no other does.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::UI {
namespace {

using namespace Testing;

class UiPointer : public WorldTest {
protected:
    UiPointer() { Screen::Resize(450, 800); }

    void Show(const std::string& children, const std::string& canvas = "{}") {
        const auto root = Spawn(R"({"name": "Menu", "Raycaster": {}, "CanvasGroup": {}, "Canvas": )" + canvas +
                                R"(, "children": )" + children + "}");
        // Subscribes to the buttons that exist at this moment; one created later would not be
        // recorded.
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>()) {
            button->onClick += Unbound([this, button] { _clicks += button->Name(); });
        }
        Step();
    }

    template <class T>
    static T& Named(std::string_view name) {
        // Unlike the search in the layout tests, this one passes no option for inactive objects,
        // so the object must be active.
        return *Scene::FindObject(name)->GetComponent<T>();
    }

    // Emptying the string on each read makes every check cover only the clicks since the last one.
    std::string TakeClicks() { return std::exchange(_clicks, {}); }

    // The image sits on a child, so a press hits the face and has to find its way up to the
    // button.
    static constexpr auto OneButton = R"({"A": {"RectTransform": {"size": 100}, "Button": {},
                                                "children": {"Face": {"Image": {}}}}})";

private:
    std::string _clicks;
};

TEST_F(UiPointer, PolledStateFollowsTheFirstFinger) {
    Input::Press(4, {10, 20});
    Input::Press(5, {90, 90});
    // Input is queued, and the polled state changes only when a frame begins.
    EXPECT_FALSE(Input::IsPointerHeld());
    Step();
    EXPECT_TRUE(Input::IsPointerHeld() && Input::WasPointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));

    // Finger 4 came down first and is the one polled, so lifting finger 5 must not count as a
    // release.
    Input::Release(5, {90, 90});
    Step();
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());

    // A cancelled pointer still reports its release, so code that polls is not left believing it
    // is held.
    Input::CancelPointers();
    Step();
    EXPECT_TRUE(!Input::IsPointerHeld() && Input::WasPointerReleased());
}

TEST_F(UiPointer, AClickIsAPressAndAReleaseOnTheSameButton) {
    Show(OneButton);
    // The button reaches 50 from its middle, so a move of 40 stays on it and a move of 60 leaves
    // it.
    Finger().Press(PixelOf("A")).MoveBy({40, 0}).Release();
    EXPECT_EQ(TakeClicks(), "A");

    Finger().Press(PixelOf("A")).MoveBy({60, 0}).Release();
    // Pressed elsewhere and released on the button: half a click is none.
    Finger().Press({0, 0}).MoveTo(PixelOf("A")).Release();
    Finger().Press(PixelOf("A"));
    Input::CancelPointers();
    Step();
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(UiPointer, EachSwitchStopsClicksEvenInTheMiddleOfAPress) {
    Show(OneButton);
    const std::function<void(bool)> switches[] = {
        [](bool on) { Named<Button>("A").interactable = on; },
        [](bool on) { Named<CanvasGroup>("Menu").interactable = on; },
        [](bool on) { Named<CanvasGroup>("Menu").blocksRaycasts = on; },
        [](bool on) { Named<Raycaster>("Menu").SetEnabled(on); },
        [](bool on) { Named<Canvas>("Menu").SetEnabled(on); },
    };
    for (const auto& turn : switches) {
        Finger finger;
        finger.Press(PixelOf("A"));
        // Switching off between press and release is the hard case, as the button already holds
        // the press.
        turn(false);
        finger.Release();
        EXPECT_EQ(TakeClicks(), "");
        turn(true);
        // The tap after switching on again shows that the interrupted press left nothing behind.
        Tap("A");
        EXPECT_EQ(TakeClicks(), "A");
    }
}

TEST_F(UiPointer, TheTopmostGraphicTakesTheTap) {
    Show(R"({"B": {"Image": {}, "Button": {}}, "C": {"RectTransform": {"size": 20}, "Image": {}, "Button": {}}})",
         R"({"sortingOrder": 1})");
    Show(OneButton);
    // The first canvas has the higher sorting order, so it wins although A's canvas was made
    // later. In the middle C lies over B; near A's corner, outside the 20 units of C, B fills the
    // screen and takes the tap.
    Tap("A");
    Tap(PixelOf("A", {0.1f, 0.1f}));
    EXPECT_EQ(TakeClicks(), "CB");
}

TEST_F(UiPointer, AWorldCanvasIsHitThroughTheCamera) {
    Spawn(R"({"Camera": {}, "position": [150, 100, -400], "rotation": [10, -15, 0]})");
    Show(OneButton, R"({"mode": "World"})");
    // The camera is turned, so the canvas is seen at a slant. Points just inside and just outside
    // the right edge show that the hit follows the perspective, not an upright box on screen.
    Tap(PixelOf("A", {0.95f, 0.95f}));
    Tap(PixelOf("A", {1.05f, 0.95f}));
    EXPECT_EQ(TakeClicks(), "A");
}

TEST_F(UiPointer, AScrollViewTakesDragsFromItsButtonsAndSpringsBack) {
    Show(R"({"View": {
        "RectTransform": {"size": 200}, "Mask": {}, "ScrollView": {"content": "#Content"},
        "children": {"Content": {
            "RectTransform": {"anchor": "StretchTop"}, "Column": {}, "SizeFitter": {"height": true},
            "children": {"A": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}},
                         "B": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}}}
        }}
    }})");
    const ScrollView& view = Named<ScrollView>("View");
    // B lies below the 200 units that the view shows, and a masked part must not take taps.
    Tap("B");  // Outside the mask.
    Finger finger;
    finger.Press(PixelOf("A")).MoveBy({0, 50});
    // The content is 400 high in a view of 200, so it can scroll by 200. From 1 at the top, a drag
    // of 50 leaves 1 - 50 / 200 = 0.75.
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.75f);

    finger.MoveBy({0, 40}, 2).Release();
    // Two seconds let the motion after the release settle. The content must then rest at its end,
    // with B exactly filling the view.
    RunFor(2);
    EXPECT_EQ(PixelOf("B"), PixelOf("View"));
    // The drag began on A, but once the view takes it over, the release is no click.
    EXPECT_EQ(TakeClicks(), "");

    Tap("B");
    EXPECT_EQ(TakeClicks(), "B");
    Input::Scroll(100);
    Step();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(UiPointer, FormControlsTakeTapsAndKeys) {
    Show(R"({
        "Switch": {"RectTransform": {"anchor": "Top", "size": 40}, "Image": {}, "Toggle": {"checkmark": "#Tick"},
                   "children": {"Tick": {}}},
        "Field": {"RectTransform": {"anchor": "Bottom", "size": 40}, "Image": {}, "TextField": {}},
        "Choice": {
            "RectTransform": {"size": 40}, "Image": {},
            "Dropdown": {"options": ["one", "two"], "list": "#List", "itemTemplate": "#Item"},
            "children": {"List": {
                "RectTransform": {"position": [0, -100]}, "Column": {},
                "children": {"Item": {"RectTransform": {"size": 40}, "Image": {}, "Text": {}, "Button": {}}}
            }}
        }
    })");
    Tap("Field");
    // Text and keys arrive without a frame between them and must keep their order. Backspace
    // removes the whole é, which is two bytes in UTF-8, and leaves "4" for the "2" to follow.
    Input::Type("4é");
    Input::SetKey(Key::Backspace, true);
    Input::Type("2");
    EXPECT_FALSE(Scene::FindObject("Tick"));
    Tap("Switch");
    // The tap on the switch took the focus from the field, so this text must reach nobody.
    Input::Type("unheard");
    Step();
    EXPECT_EQ(Named<TextField>("Field").GetText(), "42");
    EXPECT_TRUE(Named<Toggle>("Switch").IsOn() && Scene::FindObject("Tick"));

    Tap("Choice");
    // The items are 40 high, and a point 20 below the list's middle falls on the second one.
    Tap(PixelOf("List") + Vector2(0, -20));
    EXPECT_EQ(Named<Dropdown>("Choice").SelectedText(), "two");
    // Choosing an item also hides the list, so a search for active objects no longer finds it.
    EXPECT_FALSE(Scene::FindObject("List"));
}

}  // namespace
}  // namespace Korvel::UI
