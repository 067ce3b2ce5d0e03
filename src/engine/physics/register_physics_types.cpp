#include "engine/physics/register_physics_types.h"

#include "engine/physics/physics_layers.h"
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
}

}  // namespace Korvel
