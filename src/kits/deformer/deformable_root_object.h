#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Collider;
class FixedJoint;
class Mesh;
class MeshRenderer;
class PhysicsMaterial;
class RigidBody;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup::MeshDeformer {

/// Makes a 3D physics object damageable: its parts dent where they are hit, break into prepared pieces when a hit is
/// hard enough, or tear off when the force on their joint has worn down its durability.
class DeformableRootObject final : public Behaviour {
public:
    enum class Type { Deformable = 0, Breakable = 1, BreakableJoint = 2 };

    /// A part whose mesh dents in around contact points.
    struct Deformable {
        static void Describe(Fields<Deformable>& fields);

        float minDeformRadius = 0.5f;    ///< Vertices nearer than this to a contact move.
        float maxDeformDistance = 0.1f;  ///< The furthest a vertex strays from rest, and its largest step on an axis.
        float damageFalloff = 1;
        float damageMultiplier = 1;
        float minDamageTreshold = 1;  ///< The smallest impulse that dents.
        bool logImpulseMagnitude = false;
        Ref<MeshRenderer> meshFilter;
        Event<Deformable&, float> onDamageCallbacks;

        Ref<SceneObject> gameObject;
        Ref<DeformableRootObject> root;
        Ref<Transform> transform;
        Ref<Collider> collider;
        std::vector<Vector3> undeformedVertices;
        std::vector<Vector3> meshVertices;
        std::shared_ptr<Mesh> ownMesh;  ///< The part's own copy of its mesh, which it dents.
    };

    /// A part that breaks into its pieces.
    struct Breakable {
        static void Describe(Fields<Breakable>& fields);

        float BreakTreshold() const { return breakTreshold; }
        bool Broken() const { return broken; }

        float breakTreshold = 10;
        bool logImpulseMagnitude = false;
        Ref<MeshRenderer> meshFilter;
        std::vector<Ref<MeshRenderer>> pieces;
        Ref<PhysicsMaterial> piecesPhysicMaterial;
        Event<Breakable&, float> onDamageCallbacks;

        Ref<SceneObject> gameObject;
        Ref<DeformableRootObject> root;
        Ref<Transform> transform;
        Ref<MeshRenderer> renderer;
        Ref<Collider> collider;
        bool broken = false;
    };

    /// A part held by a joint that wears out under force.
    struct BreakableJoint {
        static void Describe(Fields<BreakableJoint>& fields);

        bool Broken() const { return currentDurability < 0; }
        float TotalDurability() const { return totalDurability; }
        float CurrentDurability() const { return currentDurability; }
        void SetCurrentDurability(float durability) { currentDurability = durability; }

        float minTensionTreshold = 0;
        float tensionMultiplier = 1;
        float totalDurability = 10;
        float currentDurability = 10;
        bool logTensionMagnitude = false;
        Ref<RigidBody> body;
        Ref<RigidBody> attachedBodyOverride;  ///< Held to this in place of the parent's body.
        Event<BreakableJoint&, float> onDamageCallbacks;

        Ref<SceneObject> gameObject;
        Ref<DeformableRootObject> root;
        Ref<Collider> collider;
        Ref<FixedJoint> joint;
        float timeAfterBreak = 0;  ///< Physics seconds since it broke; negative once its collider is back.
    };

    /// Passes a part's collisions to its root.
    class DeformableCollisionListener final : public Component, public ICollisionHandler {
    public:
        void OnCollisionBegan(const Collision& collision) override;

        Ref<DeformableRootObject> root;
        int index = 0;
        Type type = Type::Deformable;
    };

    static void Describe(Fields<DeformableRootObject>& fields);

    /// A collision heard at the part of this kind and index, handed on to the listening children of its object.
    void HandleCollision(Type type, int index, const Collision& collision);

    float globalBreakableDamageFalloff = 1;  ///< Never below 0.
    std::vector<int> ignoreDamageFrom;       ///< Layers whose collisions do no damage.
    std::vector<Deformable> deformables;
    std::vector<Breakable> breakables;
    std::vector<BreakableJoint> breakableJoints;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// Keeps the fall-off non-negative, and starts each joint whole.
    void Validate();
    void InitDeformable(int index);
    void InitBreakable(int index);
    void InitBreakableJoint(int index);
    void AddListener(SceneObject& object, int index, Type type);
    /// Adds the collider, body and joint that a part lacks; returns its joint.
    Ref<FixedJoint> Attach(SceneObject& part, const Ref<RigidBody>& overrideBody, bool attach);
    void Deform(Deformable& part, const Collision& collision);
    void Break(Breakable& part, const Collision& collision);
    void CheckJoint(BreakableJoint& part);
    void HandOnToChildren(const Transform& transform, const Collision& collision);
};

}  // namespace Korvel::HyperCasualSetup::MeshDeformer
