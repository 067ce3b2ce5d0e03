/*
 * Registers the physics types under string names, in three chains: the shared ones, the 3D ones
 * and the 2D ones. Joint2D, the base through which the simulation handles its joints, gets no
 * entry of its own.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/physics/physics_layers.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/fixed_joint.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsMaterial>("PhysicsMaterial").Add<LayerSeparation>("LayerSeparation");
    types.Add<RigidBody>("RigidBody")
        .Add<BoxCollider>("BoxCollider")
        .Add<SphereCollider>("SphereCollider")
        .Add<CapsuleCollider>("CapsuleCollider")
        .Add<MeshCollider>("MeshCollider")
        .Add<CharacterCapsule>("CharacterCapsule")
        .Add<FixedJoint>("FixedJoint");
    // The 2D types carry the suffix in their names too, so that BoxCollider and BoxCollider2D stay
    // apart in the one registry.
    types.Add<RigidBody2D>("RigidBody2D")
        .Add<BoxCollider2D>("BoxCollider2D")
        .Add<CircleCollider2D>("CircleCollider2D")
        .Add<CapsuleCollider2D>("CapsuleCollider2D")
        .Add<PolygonCollider2D>("PolygonCollider2D")
        .Add<CompositeCollider2D>("CompositeCollider2D")
        .Add<FixedJoint2D>("FixedJoint2D")
        .Add<HingeJoint2D>("HingeJoint2D")
        .Add<SliderJoint2D>("SliderJoint2D")
        .Add<SpringJoint2D>("SpringJoint2D");
}

}  // namespace Korvel
