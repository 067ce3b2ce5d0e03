#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

/// Builds a chain of 2D bodies with capsules, each hinged to the next, over a set of transforms.
class RopePhysics final : public Behaviour {
public:
    static void Describe(Fields<RopePhysics>& fields);

    /// Takes the transforms as the links, adding what each lacks.
    void Construct(const std::vector<Ref<Transform>>& transforms);
    /// Makes `count` links of its own, as children laid along x.
    void Construct(int count);
    /// Lays the links between consecutive points, one more than there are links, with capsules `width` wide.
    void UpdatePoints(const std::vector<Vector2>& points, float width);

    std::vector<Ref<SceneObject>> linkObjects;
    std::vector<Ref<Transform>> linkTransforms;
    std::vector<Ref<RigidBody2D>> linkBodies;
    std::vector<Ref<CapsuleCollider2D>> linkCapsules;
    std::vector<Ref<HingeJoint2D>> linkHinges;  ///< One fewer than the links.
    bool useExternalTransforms = false;         ///< The links belong to someone else.
    int linkCount = 10;
    float length = 2.0f;  ///< Of a link built here, for each unit of thickness.
    float thickness = 1.0f;

private:
    void DestroyChildren();
};

}  // namespace Korvel
