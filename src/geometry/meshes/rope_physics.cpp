/*
 * Builds a chain of hinged 2D bodies over scene transforms and lays it along a line of points.
 * Construct finds or adds the physics components and fills parallel lists, in which index i means
 * the same link throughout. UpdatePoints then places, turns and sizes those links, so it needs a
 * Construct first and exactly linkCount + 1 points.
 */
#include "geometry/meshes/rope_physics.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel {
namespace {

template <class T>
Ref<T> FindOrAdd(SceneObject& object) {
    // A component that is already there is reused, so building again over the same transforms
    // keeps its settings and adds no second one.
    if (Ref<T> found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
}

}  // namespace

void RopePhysics::Describe(Fields<RopePhysics>& fields) {
    fields.Add("linkObjects", &RopePhysics::linkObjects)
        .Add("linkTransforms", &RopePhysics::linkTransforms)
        .Add("linkBodies", &RopePhysics::linkBodies)
        .Add("linkCapsules", &RopePhysics::linkCapsules)
        .Add("linkHinges", &RopePhysics::linkHinges)
        .Add("useExternalTransforms", &RopePhysics::useExternalTransforms)
        .Add("linkCount", &RopePhysics::linkCount)
        .Add("length", &RopePhysics::length)
        .Add("thickness", &RopePhysics::thickness);
}

void RopePhysics::DestroyChildren() {
    for (const Ref<Transform>& child : GetTransform().Children()) DestroyImmediately(&child->GetSceneObject());
}

void RopePhysics::Construct(const std::vector<Ref<Transform>>& transforms) {
    // Runs only for borrowed links. The counted overload has already cleared the old children, and
    // the links it passes in are new children that this call would destroy.
    if (useExternalTransforms) DestroyChildren();
    linkTransforms = transforms;
    linkCount = static_cast<int>(transforms.size());
    linkObjects.clear();
    linkBodies.clear();
    linkCapsules.clear();
    linkHinges.clear();
    for (const Ref<Transform>& link : transforms) {
        SceneObject& object = link->GetSceneObject();
        linkObjects.push_back(&object);
        linkCapsules.push_back(FindOrAdd<CapsuleCollider2D>(object));
        linkBodies.push_back(FindOrAdd<RigidBody2D>(object));
    }
    // Comparing i + 1 avoids size() - 1, which would wrap round on an empty list. Three links get
    // two hinges, 0 to 1 and 1 to 2.
    for (std::size_t i = 0; i + 1 < linkObjects.size(); ++i) {
        const Ref<HingeJoint2D> hinge = FindOrAdd<HingeJoint2D>(*linkObjects[i]);
        hinge->connectedBody = linkBodies[i + 1];
        linkHinges.push_back(hinge);
    }
}

void RopePhysics::Construct(int count) {
    if (useExternalTransforms) {
        Log::Error("{}: RopePhysics is in external transform mode, cannot Construct without transform array",
                   GetSceneObject().Name());
        return;
    }
    DestroyChildren();
    std::vector<Vector2> points;
    // With 3 links, length 2 and thickness 1 the points lie at x = 0, 2, 4 and 6.
    for (int i = 0; i <= count; ++i) points.push_back({length * thickness * float(i), 0});
    std::vector<Ref<Transform>> links;
    // reserve takes an unsigned size, so a negative count would turn into a huge one.
    links.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        links.push_back(&SceneObject::Create(fmt::format("piece {}", i), &GetTransform()).GetTransform());
    }
    Construct(links);
    UpdatePoints(points, thickness);
}

void RopePhysics::UpdatePoints(const std::vector<Vector2>& points, float width) {
    if (points.size() != static_cast<std::size_t>(linkCount) + 1) {
        Log::Error("{}: RopePhysics UpdatePoints cannot update point data if array size wont match",
                   GetSceneObject().Name());
        return;
    }
    // The negated test refuses NaN as well.
    if (!(width > 0)) {
        Log::Error("{}: RopePhysics thickness cannot be less or equal than 0", GetSceneObject().Name());
        return;
    }
    for (std::size_t i = 0; i < linkTransforms.size(); ++i) {
        const Vector2 along = points[i + 1] - points[i];
        const float distance = along.Magnitude();
        linkTransforms[i]->SetLocalPosition(Vector3(points[i], 0));
        // Turns the link's local y along its segment, which is why the capsule and the anchor
        // below are measured along y.
        linkTransforms[i]->SetLocalRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3(along, 0)));
        // Speed gathered before the move would otherwise carry on from the new place.
        linkBodies[i]->SetVelocity({});
        linkCapsules[i]->SetOffset({0, distance / 2});
        linkCapsules[i]->SetSize({width, distance});
        // The last link has no hinge. Each of the others is anchored at its far end, where the
        // next link begins.
        if (i < linkHinges.size()) linkHinges[i]->anchor = {0, distance};
    }
}

}  // namespace Korvel
