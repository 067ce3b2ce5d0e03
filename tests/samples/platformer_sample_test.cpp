/*
 * Lets the platformer sample play itself and watches the hero climb a ledge, beat the brute and
 * see the scene start over. No input is sent: the test runs time until a stage is reached and then
 * checks the state it finds. What shows for a while and then passes, such as the climb and the
 * health text, is caught by flags set inside the waits.
 */
#include "engine/assets/scene_load.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/ui/text/text.h"
#include "kits/deformer/deformable_root_object.h"
#include "kits/platformer/camera/side_2d_camera.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/platformer/movement/climb_from_corner.h"
#include "kits/platformer/projectiles/projectile.h"
#include "kits/ragdoll/ragdoll_2d.h"
#include "samples/platformer_pilot.h"
#include "samples/register_types.h"
#include "support/test_world.h"

namespace Korvel::Samples {
namespace {

using Platformer::Character::Character2D;

class PlatformerSampleTest : public Testing::WorldTest {
protected:
    PlatformerSampleTest() : WorldTest(RegisterSampleTypes) {}

    Character2D& Find(std::string_view name) const {
        for (const Ref<Character2D>& character : Scene::FindComponents<Character2D>()) {
            if (character->GetSceneObject().Name() == name) return *character;
        }
        // A returned reference can't say that nothing was found, so a wrong name ends the test
        // here.
        throw std::logic_error("No such character.");
    }
};

TEST_F(PlatformerSampleTest, TheHeroClimbsTheLedgeAndBeatsTheBruteUnderTheCamera) {
    LoadScene("samples/platformer");
    Step();
    Character2D& hero = Find("Hero");
    Character2D& brute = Find("Brute");
    const Ref<Side2DCamera> rig = Scene::FindComponent<Side2DCamera>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->TargetCharacter(), Ref<Character2D>(hero));

    // The ledge's top is at 2.8, its wall at 7.
    const Ref<Platformer::ClimbFromCorner> climb = hero.GetComponent<Platformer::ClimbFromCorner>();
    bool climbed = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The flag stays set because the climb may be over once the hero stands on top, when a
            // single look would find Disabled.
            climbed = climbed || climb->CurrentMode() != Platformer::ClimbFromCorner::Mode::Disabled;
            // Both are needed: the hero may pass 7.2 while still in the air, and it can stand on
            // the ground well before the wall at 7.
            return hero.Position().x > 7.2f && hero.OnGround();
        },
        8));
    EXPECT_TRUE(climbed) << "The jump alone doesn't reach the top.";
    EXPECT_NEAR(hero.Position().y, 2.8f, 0.25f);
    EXPECT_FALSE(Scene::FindComponents<Platformer::Projectile>().empty()) << "It shot at the brute on its way.";

    const Ref<UI::Text> health = Scene::FindObject("Health")->GetComponentInChildren<UI::Text>();
    bool toldTheFight = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // One matching frame is enough. Health is rounded up, so 0.2 left reads as 1, and a
            // fighter with any left is never told as 0.
            toldTheFight |= health->GetText() ==
                            fmt::format("Hero {}  vs  Brute {}", std::ceil(hero.Health()), std::ceil(brute.Health()));
            return !brute.Alive();
        },
        15));
    EXPECT_TRUE(hero.Alive());
    EXPECT_LT(hero.Health(), hero.MaxHealth()) << "The brute hit back.";
    EXPECT_TRUE(toldTheFight) << "The fighters' health went untold.";
    // The wait ends as soon as the brute is down, so the text gets one more frame to name the
    // winner.
    Step();
    EXPECT_EQ(health->GetText(), "Hero wins");
    EXPECT_TRUE(rig->Enabled());
    EXPECT_NEAR(rig->GetTransform().Position().x, hero.Position().x, 4);

    // Beside the course, the scarecrow stands up and the crate's lid has dented.
    const Ref<HyperCasualSetup::GamePlay::Ragdoll2D> scarecrow =
        Scene::FindComponent<HyperCasualSetup::GamePlay::Ragdoll2D>();
    ASSERT_TRUE(scarecrow);
    EXPECT_NEAR(scarecrow->bones[1].body->Position().y, 2.7f, 0.4f);
    const auto& lid = Scene::FindComponent<HyperCasualSetup::MeshDeformer::DeformableRootObject>()->deformables[0];
    EXPECT_NE(lid.meshVertices, lid.undeformedVertices);

    // Past the ledge the hero stops, and a little later the scene starts again with the brute back on its feet.
    const auto bruteStands = [] {
        // Looks for the brute anew at each call, since the one held above goes with the old scene,
        // and answers false where Find would throw.
        for (const Ref<Character2D>& character : Scene::FindComponents<Character2D>()) {
            if (character->GetSceneObject().Name() == "Brute" && character->Alive()) return true;
        }
        return false;
    };
    ASSERT_TRUE(RunUntil(bruteStands, 15));
}

}  // namespace
}  // namespace Korvel::Samples
