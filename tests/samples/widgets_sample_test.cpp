/*
 * Taps, drags and types on the widgets sample as a user would, and reads the answers off its
 * texts, buttons and scroll positions. Each test sizes the screen and loads the scene itself, so
 * the pixels it aims at fit the layout and the coins start from the same amount: 1,250, as the
 * gift of 50 that makes 1,300 shows.
 */
#include "engine/assets/scene_load.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text_field.h"
#include "samples/register_types.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

using Testing::Tap;

class WidgetsSample : public Testing::WorldTest {
protected:
    WidgetsSample() : WorldTest(RegisterSampleTypes) {}

    static std::string Shown(std::string_view object) {
        return Scene::FindObject(object)->GetComponent<UI::Text>()->GetText();
    }
};

TEST_F(WidgetsSample, EveryButtonAndChoiceAnswersATap) {
    Screen::Resize(450, 800);
    LoadScene("samples/widgets");
    Step(2);
    EXPECT_EQ(Shown("Number"), "+64");
    EXPECT_EQ(Shown("Buy"), "BUY 1,000");

    Tap("Choice");
    Tap(Testing::PixelOf("List", {0.5f, 0.1f}));  // The last option, Hard.
    EXPECT_EQ(Shown("Number"), "+256");

    // Play pays the number shown, here 1,250 + 256 = 1,506.
    Tap("Play");
    EXPECT_EQ(Shown("Title"), "LEVEL 13");
    EXPECT_EQ(Shown("Amount"), "1,506");

    const UI::Button& buy = *Scene::FindObject("Buy")->GetComponent<UI::Button>();
    Tap("Buy");
    EXPECT_EQ(Shown("Amount"), "506");
    EXPECT_FALSE(buy.interactable);  // Too few coins for another.
    // The bar fills towards the price of 1,000, so 506 coins fill 0.506 of it.
    EXPECT_FLOAT_EQ(Scene::FindObject("Fill")->GetComponent<UI::Image>()->fillAmount, 0.506f);
    Tap("Buy");
    EXPECT_EQ(Shown("Amount"), "506");
    // One play isn't enough, as 506 + 256 = 762 is still short of 1,000; the second makes it
    // 1,018.
    Tap("Play");
    Tap("Play");
    EXPECT_TRUE(buy.interactable);

    // A long name stops where it would still read at its size.
    Tap("Field");
    Input::Type("Bartholomew Smithington");
    Step();
    EXPECT_EQ(Scene::FindObject("Field")->GetComponent<UI::TextField>()->GetText(), "Bartholomew ");
}

TEST_F(WidgetsSample, TheTilesScrollSidewaysInsideTheListThatScrollsUpAndDown) {
    Screen::Resize(450, 800);
    LoadScene("samples/widgets");
    Step(2);
    const auto at = [](std::string_view object) {
        return UI::RectTransform::Of(Scene::FindObject(object)->GetTransform()).AnchoredPosition();
    };
    const Vector2 tiles = at("Cards"), list = at("Content");

    // The drag starts on a tile, which lies inside both scroll areas, so it shows which of them
    // takes a sideways pull.
    Testing::Drag(Testing::PixelOf("B"), {-150, 0});
    EXPECT_LT(at("Cards").x, tiles.x - 50) << "The tiles didn't follow a sideways drag.";
    EXPECT_EQ(at("Content"), list) << "A drag on the tiles moved the list.";

    RunFor(1);  // The flung tiles come to rest.
    // Noted after the rest, so a leftover glide can't pass for movement caused by the second drag.
    const Vector2 moved = at("Cards");
    Testing::Drag(Testing::PixelOf("Note", {0.5f, 0.2f}), {0, -60});
    EXPECT_NE(at("Content").y, list.y) << "The list didn't follow a drag on its text.";
    EXPECT_EQ(at("Cards"), moved) << "A drag on the text moved the tiles.";
}

TEST_F(WidgetsSample, AGiftIsSaidWhenItArrivesAndTheNoteGoesAgain) {
    Screen::Resize(450, 800);
    LoadScene("samples/widgets");
    Step();
    EXPECT_EQ(Shown("GiftNote"), "");
    // The gift comes with no tap, within 11 s, and the wait stops in the frame that shows the new
    // amount, while the note is still up.
    ASSERT_TRUE(RunUntil([] { return Shown("Amount") == "1,300"; }, 11));
    EXPECT_EQ(Shown("GiftNote"), "+50 gift");
    RunFor(2);
    EXPECT_EQ(Shown("GiftNote"), "");
}

}  // namespace
}  // namespace Korvel::Samples
