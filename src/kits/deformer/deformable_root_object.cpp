/*
 * Wears down the parts of a physics object through two separate paths. Impacts arrive at the
 * listener that `OnStart` puts on each part's object, go to `HandleCollision` by kind and index,
 * and from there into `Deform` or `Break` and on to child parts. Joint wear ignores impacts:
 * `OnPhysicsStep` reads the force on each joint and lowers its durability until it tears. The
 * three lists are the shared state, and listeners address them by position, so entries have to
 * keep their places once `OnStart` has run.
 */
#include "kits/deformer/deformable_root_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/fixed_joint.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

namespace Korvel::HyperCasualSetup::MeshDeformer {

// Covers the authored settings. The object, collider and vertex data are left out because
// `InitDeformable` fills them at start, and damage callbacks have to be added in code.
void DeformableRootObject::Deformable::Describe(Fields<Deformable>& fields) {
    fields.Add("minDeformRadius", &Deformable::minDeformRadius)
        .Add("maxDeformDistance", &Deformable::maxDeformDistance)
        .Add("damageFalloff", &Deformable::damageFalloff)
        .Add("damageMultiplier", &Deformable::damageMultiplier)
        .Add("minDamageTreshold", &Deformable::minDamageTreshold)
        .Add("logImpulseMagnitude", &Deformable::logImpulseMagnitude)
        .Add("meshFilter", &Deformable::meshFilter);
}

void DeformableRootObject::Breakable::Describe(Fields<Breakable>& fields) {
    fields.Add("breakTreshold", &Breakable::breakTreshold)
        .Add("logImpulseMagnitude", &Breakable::logImpulseMagnitude)
        .Add("meshFilter", &Breakable::meshFilter)
        .Add("pieces", &Breakable::pieces)
        .Add("piecesPhysicMaterial", &Breakable::piecesPhysicMaterial);
}

void DeformableRootObject::BreakableJoint::Describe(Fields<BreakableJoint>& fields) {
    fields.Add("minTensionTreshold", &BreakableJoint::minTensionTreshold)
        .Add("tensionMultiplier", &BreakableJoint::tensionMultiplier)
        .Add("totalDurability", &BreakableJoint::totalDurability)
        .Add("currentDurability", &BreakableJoint::currentDurability)
        .Add("logTensionMagnitude", &BreakableJoint::logTensionMagnitude)
        .Add("body", &BreakableJoint::body)
        .Add("attachedBodyOverride", &BreakableJoint::attachedBodyOverride);
}

void DeformableRootObject::Describe(Fields<DeformableRootObject>& fields) {
    fields.Add("globalBreakableDamageFalloff", &DeformableRootObject::globalBreakableDamageFalloff)
        .Add("ignoreDamageFrom", &DeformableRootObject::ignoreDamageFrom)
        .Add("deformables", &DeformableRootObject::deformables)
        .Add("breakables", &DeformableRootObject::breakables)
        .Add("breakableJoints", &DeformableRootObject::breakableJoints)
        .AfterRead(&DeformableRootObject::Validate);
}

void DeformableRootObject::Validate() {
    // A fall-off of 0 or more keeps the divisor in `Break` at 1 or above, so distance can weaken a
    // hit but not strengthen it.
    globalBreakableDamageFalloff = std::max(globalBreakableDamageFalloff, 0.0f);
    // This overrides the durability that was just read, so a stored `currentDurability` has no
    // effect.
    for (BreakableJoint& joint : breakableJoints) joint.currentDurability = joint.totalDurability;
}

// --- Setting the parts up ---

void DeformableRootObject::OnStart() {
    for (int index = 0; index < std::ssize(deformables); ++index) InitDeformable(index);
    for (int index = 0; index < std::ssize(breakables); ++index) InitBreakable(index);
    for (int index = 0; index < std::ssize(breakableJoints); ++index) InitBreakableJoint(index);
    // The root's own collider wraps its parts, which would otherwise press against it from inside.
    if (const Ref<Collider> own = GetComponent<Collider>()) {
        // Has to follow the set-up loops, since `Attach` may have added some of these colliders
        // just now.
        for (const Ref<Collider>& part : GetSceneObject().GetComponentsInChildren<Collider>()) {
            if (part != own) own->IgnoreCollision(*part);
        }
    }
}

// Fills in what is lacking in the order collider, body, joint, and keeps what the object already
// has. An existing joint is returned unchanged, so `overrideBody` counts just when the joint is
// made here. Without an override the parent's body holds the part, and a parent that has none is
// given one; a part with neither override nor parent gets a joint with no connected body. With
// `attach` false no joint is made, and the result may be null.
Ref<FixedJoint> DeformableRootObject::Attach(SceneObject& part, const Ref<RigidBody>& overrideBody, bool attach) {
    Ref<Collider> collider = part.GetComponent<Collider>();
    if (!collider) {
        const Ref<MeshRenderer> renderer = part.GetComponent<MeshRenderer>();
        collider = part.AddComponent<MeshCollider>([&](MeshCollider& made) {
            made.SetConvex(true);
            if (renderer) made.SetMesh(renderer->mesh);
        });
    }
    if (!part.GetComponent<RigidBody>()) part.AddComponent<RigidBody>();
    if (!attach) return part.GetComponent<FixedJoint>();
    if (Ref<FixedJoint> existing = part.GetComponent<FixedJoint>()) return existing;
    Ref<RigidBody> holder = overrideBody;
    if (!holder) {
        const Ref<Transform> parent = part.GetTransform().Parent();
        if (parent) {
            holder = parent->GetComponent<RigidBody>();
            if (!holder) holder = parent->GetSceneObject().AddComponent<RigidBody>();
        }
    }
    return part.AddComponent<FixedJoint>([&](FixedJoint& joint) {
        joint.connectedBody = holder;
        joint.collideConnected = false;
    });
}

void DeformableRootObject::InitDeformable(int index) {
    Deformable& part = deformables[index];
    part.root = Ref<DeformableRootObject>(this);
    // An entry without a mesh renderer gets no listener, so it stays inert while the entries after
    // it keep their indices.
    if (!part.meshFilter) return;
    SceneObject& object = part.meshFilter->GetSceneObject();
    part.gameObject = object;
    // A part that is itself a root isn't tied to its parent, and a joint that is already there is
    // left as it was set up.
    const bool attach = !object.GetComponent<DeformableRootObject>() && !object.GetComponent<FixedJoint>();
    Attach(object, nullptr, attach);
    part.collider = object.GetComponent<Collider>();
    part.transform = object.GetTransform();
    if (part.meshFilter->mesh) {
        // A copy of its own, so that denting one part leaves every other user of the mesh alone.
        part.ownMesh = std::make_shared<Mesh>(part.meshFilter->mesh->Data());
        part.meshFilter->mesh = Ref<Mesh>(part.ownMesh);
        // `undeformedVertices` keeps the rest shape to measure against, while `meshVertices`
        // gathers the dents of successive hits.
        part.undeformedVertices = part.meshVertices = part.ownMesh->Data().positions;
    }
    AddListener(object, index, Type::Deformable);
}

void DeformableRootObject::InitBreakable(int index) {
    Breakable& part = breakables[index];
    part.root = Ref<DeformableRootObject>(this);
    if (!part.meshFilter) return;
    SceneObject& object = part.meshFilter->GetSceneObject();
    part.gameObject = object;
    part.transform = object.GetTransform();
    part.renderer = part.meshFilter;
    const bool attach = !object.GetComponent<DeformableRootObject>() && !object.GetComponent<FixedJoint>();
    Attach(object, nullptr, attach);
    part.collider = object.GetComponent<Collider>();
    for (const Ref<MeshRenderer>& piece : part.pieces) {
        if (!piece) continue;
        SceneObject& pieceObject = piece->GetSceneObject();
        if (!pieceObject.GetComponent<MeshCollider>()) {
            pieceObject.AddComponent<MeshCollider>([&](MeshCollider& made) {
                made.SetConvex(true);
                made.SetMesh(piece->mesh);
                made.SetMaterial(part.piecesPhysicMaterial);
            });
        }
        if (!pieceObject.GetComponent<RigidBody>()) pieceObject.AddComponent<RigidBody>();
        // The pieces are prepared in full but stay inactive until `Break` turns them on.
        pieceObject.SetActive(false);
    }
    part.broken = false;
    AddListener(object, index, Type::Breakable);
}

void DeformableRootObject::InitBreakableJoint(int index) {
    BreakableJoint& part = breakableJoints[index];
    part.root = Ref<DeformableRootObject>(this);
    if (!part.body) return;
    SceneObject& object = part.body->GetSceneObject();
    part.gameObject = object;
    part.timeAfterBreak = 0;
    // If the object is also a deformable or breakable part, it may have its joint from the earlier
    // loops; that joint is then the one that wears out.
    part.joint = Attach(object, part.attachedBodyOverride, true);
    part.collider = object.GetComponent<Collider>();
    part.currentDurability = part.totalDurability;
    AddListener(object, index, Type::BreakableJoint);
}

// Stores the list position instead of a pointer to the part, so a list that is reordered later
// would send hits to the wrong entry.
void DeformableRootObject::AddListener(SceneObject& object, int index, Type type) {
    object.AddComponent<DeformableCollisionListener>([&](DeformableCollisionListener& listener) {
        listener.root = Ref<DeformableRootObject>(this);
        listener.index = index;
        listener.type = type;
    });
}

// --- Collisions ---

void DeformableRootObject::DeformableCollisionListener::OnCollisionBegan(const Collision& collision) {
    if (root) root->HandleCollision(type, index, collision);
}

void DeformableRootObject::HandleCollision(Type type, int index, const Collision& collision) {
    const int layer = collision.other.GetSceneObject().Layer();
    // An ignored layer ends the matter for the child parts too, since the hit isn't handed on.
    if (std::ranges::find(ignoreDamageFrom, layer) != ignoreDamageFrom.end()) return;
    Transform* own = nullptr;
    switch (type) {
        case Type::Breakable:
            if (index < std::ssize(breakables)) {
                Break(breakables[index], collision);
                own = breakables[index].transform.Get();
            }
            break;
        case Type::Deformable:
            if (index < std::ssize(deformables)) {
                Deform(deformables[index], collision);
                own = deformables[index].transform.Get();
            }
            break;
        // An impact doesn't wear the joint, which `CheckJoint` does from tension; the part just
        // passes the hit to its children.
        case Type::BreakableJoint:
            if (index < std::ssize(breakableJoints) && breakableJoints[index].gameObject) {
                own = &breakableJoints[index].gameObject->GetTransform();
            }
            break;
    }
    if (own) HandOnToChildren(*own, collision);
}

// Each child with a listener goes back through `HandleCollision`, which calls this again for that
// child's own children. A hit thus travels down the hierarchy until a child without a listener
// ends the branch. The collision is passed on unchanged, and each part measures the contacts in
// its own space.
void DeformableRootObject::HandOnToChildren(const Transform& transform, const Collision& collision) {
    for (const Ref<Transform>& child : transform.Children()) {
        if (const Ref<DeformableCollisionListener> listener = child->GetComponent<DeformableCollisionListener>()) {
            HandleCollision(listener->type, listener->index, collision);
        }
    }
}

void DeformableRootObject::Deform(Deformable& part, const Collision& collision) {
    if (!part.ownMesh || !part.transform) return;
    const float impulse = collision.Impulse().Magnitude();
    if (part.logImpulseMagnitude) Log::Info("{}", impulse);
    if (impulse < part.minDamageTreshold) return;
    const float limit = part.maxDeformDistance;
    // Contacts act in turn on vertices that earlier ones may have moved already, so their dents
    // add up.
    for (const ContactPoint& contact : collision.points) {
        const Vector3 point = part.transform->InverseTransformPoint(contact.point);
        for (std::size_t index = 0; index < part.meshVertices.size(); ++index) {
            Vector3& vertex = part.meshVertices[index];
            const float distance = (vertex - point).Magnitude();
            // Also keeps a radius of 0 out of the division below, because no distance is less than
            // 0.
            if (distance >= part.minDeformRadius) continue;
            // A vertex that already lies `limit` or more from its rest position no longer moves.
            if ((part.undeformedVertices[index] - vertex).Magnitude() >= limit) continue;
            // Halfway out, at distance 0.25 with a radius of 0.5 and a fall-off of 1, this gives 1
            // - 0.5 * 1 = 0.5. A fall-off of 0 pushes every vertex in range alike.
            const float falloff = 1 - distance / part.minDeformRadius * part.damageFalloff;
            // The push follows the contact's position as seen from the part's origin, and
            // subtracting it moves the vertex the opposite way. With a contact at x = 0.3, a
            // factor of 0.5 and a limit of 0.1, the 0.15 is clamped to 0.1. The multiplier applies
            // after the clamp, so 2 would make that step 0.2.
            const Vector3 push{Math::Clamp(point.x * falloff, -limit, limit),
                               Math::Clamp(point.y * falloff, -limit, limit),
                               Math::Clamp(point.z * falloff, -limit, limit)};
            vertex -= push * part.damageMultiplier;
        }
    }
    part.ownMesh->Edit().positions = part.meshVertices;
    // A convex collider keeps its earlier shape, and that includes those `Attach` makes; a dent
    // shows on them but doesn't alter what they collide with.
    if (const Ref<MeshCollider> collider = part.collider.As<MeshCollider>(); collider && !collider->IsConvex()) {
        collider->SetMesh(Ref<Mesh>(part.ownMesh));
    }
    part.onDamageCallbacks(part, impulse);
}

void DeformableRootObject::Break(Breakable& part, const Collision& collision) {
    // A part breaks once; later hits neither reach the callbacks nor count towards anything.
    if (part.broken || !part.transform) return;
    float distance = 0;
    for (const ContactPoint& contact : collision.points) {
        distance += part.transform->InverseTransformPoint(contact.point).Magnitude();
    }
    if (!collision.points.empty()) distance /= static_cast<float>(collision.points.size());
    // Uses the mean distance of the contacts from the part's origin. An impulse of 50 at distance
    // 2 with a fall-off of 1 gives 50 / (4 + 1) = 10, which just breaks a part with the threshold
    // 10. With no contacts the distance is 0 and the full impulse counts.
    const float damage = collision.Impulse().Magnitude() / (distance * distance * globalBreakableDamageFalloff + 1);
    if (part.logImpulseMagnitude) Log::Info("{}", damage);
    if (damage < part.breakTreshold) return;
    if (part.logImpulseMagnitude) Log::Info("BREAK [{}]", part.gameObject ? part.gameObject->Name() : "");
    // The object itself stays active, which matters for pieces that are its children.
    if (part.renderer) part.renderer->SetEnabled(false);
    if (part.collider) part.collider->SetEnabled(false);
    for (const Ref<MeshRenderer>& piece : part.pieces) {
        if (piece) piece->GetSceneObject().SetActive(true);
    }
    // Set ahead of the callbacks, so that they find the part broken.
    part.broken = true;
    part.onDamageCallbacks(part, damage);
}

// --- Joints ---

void DeformableRootObject::OnPhysicsStep() {
    for (BreakableJoint& part : breakableJoints) CheckJoint(part);
}

void DeformableRootObject::CheckJoint(BreakableJoint& part) {
    // While the body sleeps, both the wear and the timer after a break stand still.
    if (!part.body || part.body->IsSleeping()) return;
    if (!part.Broken()) {
        // Raising the durability of a torn part doesn't bring its joint back, so there is nothing
        // left to wear.
        if (!part.joint) return;
        const float tension = part.joint->CurrentForce().Magnitude();
        if (part.logTensionMagnitude) Log::Info("{}", tension);
        if (tension <= part.minTensionTreshold) return;
        // Scaling by the step length makes wear depend on time under load. A tension of 100 over a
        // step of 0.02 s costs 2, so a durability of 10 is down to 0 after five steps and the
        // joint tears on the sixth, as `Broken` needs a value below 0.
        const float damage = tension * part.tensionMultiplier * Time::FixedDelta();
        part.currentDurability -= damage;
        if (part.Broken()) {
            if (part.logTensionMagnitude) Log::Info("BREAK JOINT [{}]", part.joint->Name());
            DestroyImmediately(Ref<Object>(part.joint));
            part.joint = nullptr;
            // The body may have been kinematic or weightless while it was held; from here on it
            // falls freely.
            part.body->SetUseGravity(true);
            part.body->SetKinematic(false);
        }
        // Called for each step that wears the joint, not just the last; `Broken` tells them apart.
        part.onDamageCallbacks(part, damage);
        return;
    }
    if (part.timeAfterBreak < 0) return;
    // Briefly switching the collider off lets the torn part separate from what it was pressed against.
    part.timeAfterBreak += Time::FixedDelta();
    // The later limit is tested first, as it also satisfies the earlier one. With steps of 0.018 s
    // the collider goes off at 0.054 and comes back at 0.072, after which -1 stops the timer.
    if (part.timeAfterBreak > 0.06f) {
        if (part.collider) part.collider->SetEnabled(true);
        part.timeAfterBreak = -1;
    } else if (part.timeAfterBreak > 0.05f) {
        if (part.collider) part.collider->SetEnabled(false);
    }
}

}  // namespace Korvel::HyperCasualSetup::MeshDeformer
