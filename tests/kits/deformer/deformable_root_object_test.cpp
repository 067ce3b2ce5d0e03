/*
 * Drives the dents, the break and the wearing joint of one root object, and reads back the state
 * its parts keep. The dent and break tests hand a single made-up contact straight to a part's own
 * collision listener, so the impulse is exact and no solver has a say in it. The joint test steps
 * real physics instead, since its load comes from the weight of the hanging door. The fixture
 * spawns the crate with its parts, plus a distant box that stands for the other side of a hit.
 */
#include "kits/deformer/deformable_root_object.h"

#include "engine/physics3d/collider.h"
#include "engine/physics3d/fixed_joint.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "kits/register_types.h"
#include "support/test_world.h"

namespace Korvel::HyperCasualSetup::MeshDeformer {
namespace {

using Root = DeformableRootObject;

/// A held crate with a panel that dents, a lid that breaks into a shard, and a door hanging from a wearing joint.
class DeformableRootObjectTest : public Testing::WorldTest {
protected:
    DeformableRootObjectTest() : WorldTest(RegisterKitTypes) {
        root = Spawn<Root>(R"({
            "DeformableRootObject": {"ignoreDamageFrom": [5],
                "deformables": [{"meshFilter": "#Panel", "minDeformRadius": 0.8, "maxDeformDistance": 0.05,
                                 "minDamageTreshold": 5}],
                "breakables": [{"meshFilter": "#Lid", "breakTreshold": 10, "pieces": ["#Shard"]}],
                "breakableJoints": [{"body": "#Door", "totalDurability": 20, "tensionMultiplier": 0.5}]},
            "RigidBody": {"isKinematic": true}, "BoxCollider": {},
            "children": {
                "Panel": {"position": [0, 1, 0], "MeshRenderer": {"mesh": {"box": [1, 0.2, 1]}}, "BoxCollider": {}},
                "Lid": {"position": [0, 2, 0], "MeshRenderer": {"mesh": {"box": [1, 0.2, 1]}},
                        "children": {"Shard": {"MeshRenderer": {"mesh": {"box": [0.5, 0.2, 0.5]}}}}},
                "Door": {"position": [0, -2, 0], "RigidBody": {"_mass": 2}, "BoxCollider": {}}}})");
        // Stands ten units off and lends its collider to the collisions that Hit makes. Its layer
        // decides whether they count, because the root ignores damage from layer 5.
        other = Spawn<BoxCollider>(R"({"BoxCollider": {}})", {.position = Vector3(10, 0, 0)});
        // One step runs before the test body; the joint test still expects the full durability of
        // 20 after it.
        StepPhysics();
    }

    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
    /// A hit with this impulse at a point in the world, as the part on `object` would hear it.
    void Hit(SceneObject& object, Vector3 point, float impulse) {
        // The span below views this local contact, so it has to outlive the listener call.
        const ContactPoint contact{point, Vector3::Up(), impulse};
        const Collision collision{*object.GetComponent<Collider>(), *other, std::span(&contact, 1)};
        // Dereferenced without a check, so the object must be a part with both a collider and this
        // listener.
        object.GetComponent<Root::DeformableCollisionListener>()->OnCollisionBegan(collision);
    }
    /// How far the panel's vertices have moved from rest, in all.
    float Dent() const {
        // Adds up lengths rather than vectors, so opposite moves can't cancel out and 0 means that
        // no vertex moved. The rest positions are read by the same index and must match the
        // vertices in number.
        const Root::Deformable& panel = root->deformables[0];
        float moved = 0;
        for (std::size_t index = 0; index < panel.meshVertices.size(); ++index) {
            moved += (panel.meshVertices[index] - panel.undeformedVertices[index]).Magnitude();
        }
        return moved;
    }

    Ref<Root> root;
    Ref<BoxCollider> other;
};

TEST_F(DeformableRootObjectTest, HardEnoughHitsDentThePanelUpToItsLimit) {
    Root::Deformable& panel = root->deformables[0];
    SceneObject& object = *panel.gameObject;
    ASSERT_TRUE(object.GetComponent<FixedJoint>()) << "Held to the crate.";
    EXPECT_FALSE(root->GetComponent<Collider>()->MayTouch(*panel.collider)) << "The crate's own box lets its parts be.";
    ASSERT_FALSE(panel.meshVertices.empty());
    int damages = 0;
    panel.onDamageCallbacks += Bind(root.Get(), [&](Root::Deformable&, float) { ++damages; });

    // The panel's box is 1 by 0.2 by 1, so half of each size from the centre lands on a top
    // corner, where a vertex is.
    const Vector3 corner = object.GetTransform().Position() + Vector3(0.5f, 0.1f, 0.5f);
    // 4.9 and 5.1 lie just either side of the panel's threshold of 5.
    Hit(object, corner, 4.9f);
    EXPECT_EQ(Dent(), 0);
    EXPECT_EQ(damages, 0);
    Hit(object, corner, 5.1f);
    const float once = Dent();
    EXPECT_GT(once, 0);
    EXPECT_EQ(damages, 1);
    // The dent has to reach the mesh that is drawn, not just the working copy.
    EXPECT_EQ(panel.meshFilter->mesh->Data().positions, panel.meshVertices);

    for (int hit = 0; hit < 20; ++hit) Hit(object, corner, 50);
    for (std::size_t index = 0; index < panel.meshVertices.size(); ++index) {
        // The bound is twice maxDeformDistance, 0.05 * 2 = 0.1, plus a rounding margin. It is
        // measured from rest, so repeated hits can't add up past it.
        EXPECT_LE((panel.meshVertices[index] - panel.undeformedVertices[index]).Magnitude(), 0.05f * 2 + 1e-4f);
    }

    // Hits from an ignored layer do nothing.
    const float before = Dent();
    other->GetSceneObject().SetLayer(5);
    Hit(object, corner, 50);
    EXPECT_EQ(Dent(), before);
}

TEST_F(DeformableRootObjectTest, AHardHitBreaksTheLidOnceIntoItsPieces) {
    Root::Breakable& lid = root->breakables[0];
    SceneObject& object = *lid.gameObject;
    EXPECT_FALSE(lid.pieces[0]->GetSceneObject().IsActiveSelf());
    // 9 stays under the lid's threshold of 10 and 11 goes over it.
    Hit(object, object.GetTransform().Position(), 9);
    EXPECT_FALSE(lid.Broken());
    int breaks = 0;
    lid.onDamageCallbacks += Bind(root.Get(), [&](Root::Breakable&, float) { ++breaks; });
    Hit(object, object.GetTransform().Position(), 11);
    EXPECT_TRUE(lid.Broken());
    EXPECT_FALSE(lid.renderer->Enabled());
    EXPECT_TRUE(lid.pieces[0]->GetSceneObject().IsActiveSelf());
    // The listener still answers after the break, but a broken lid must not report again.
    Hit(object, object.GetTransform().Position(), 50);
    EXPECT_EQ(breaks, 1);
}

TEST_F(DeformableRootObjectTest, AJointUnderLoadWearsOutAndLetsGo) {
    Root::BreakableJoint& door = root->breakableJoints[0];
    ASSERT_TRUE(door.joint);
    EXPECT_EQ(door.CurrentDurability(), 20);
    StepPhysics(10);
    const float tension = door.joint->CurrentForce().Magnitude();
    ASSERT_GT(tension, 1) << "It holds the door's weight.";
    // Wear is tension times multiplier times time. The tension is sampled once, after the ten
    // steps, so the tolerance allows for a load that varied: at a tension of 20 it is 0.3 * 20 *
    // 0.5 * 0.2 = 0.6.
    EXPECT_NEAR(20 - door.CurrentDurability(), tension * 0.5f * 10 * Time::FixedDelta(), 0.3f * tension * 0.5f * 0.2f);

    door.SetCurrentDurability(0.01f);
    // A body that has come to rest may sleep, and a sleeping body would put no fresh load on the
    // joint.
    door.body->WakeUp();
    StepPhysics(2);
    EXPECT_TRUE(door.Broken());
    EXPECT_FALSE(door.joint);
    const float y = door.body->Position().y;
    StepPhysics(10);
    EXPECT_LT(door.body->Position().y, y) << "It falls free.";
    EXPECT_LT(door.timeAfterBreak, 0) << "Its collider is back.";
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::MeshDeformer
