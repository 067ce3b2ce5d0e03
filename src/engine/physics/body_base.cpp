/*
 * Keeps the pose that physics works with apart from the one that is drawn, and tells colliders
 * when their body comes or goes. Advance moves a body through its smoother and enters it in the
 * world's Smoothing list, which rewinds the listed bodies in the Input phase and draws them in the
 * Interpolation phase. Teleport resets the smoother instead, so nothing is drawn in between.
 */
#include "engine/physics/body_base.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Looks after the bodies that are on the move, so that still ones cost nothing.
class BodyBase::Smoothing : public Object {
public:
    Smoothing() {
        World::On(FramePhase::Input, Bind(this, &Smoothing::Rewind));
        World::On(FramePhase::Interpolation, Bind(this, &Smoothing::Draw));
    }

    void Add(BodyBase& body) {
        // The flag mirrors membership in the list, so a body that advances in several steps is
        // entered once.
        if (!std::exchange(body._isSmoothed, true)) _bodies.emplace_back(body);
    }

private:
    void Rewind() {
        for (const Ref<BodyBase>& body : _bodies) {
            if (body) body->_smoother.Rewind(body->GetTransform());
        }
    }

    void Draw() {
        std::erase_if(_bodies, [](const Ref<BodyBase>& body) {
            if (!body) return true;
            // Clearing the flag as the body leaves the list lets its next Advance enter it again.
            body->_isSmoothed = body->interpolate && body->_smoother.Draw(body->GetTransform());
            return !body->_isSmoothed;
        });
    }

    std::vector<Ref<BodyBase>> _bodies;
};

void BodyBase::Describe(Fields<BodyBase>& fields) {
    fields.Add("_mass", &BodyBase::_mass)
        .Add("drag", &BodyBase::drag)
        .Add("angularDrag", &BodyBase::angularDrag)
        .Add("interpolate", &BodyBase::interpolate);
}

void BodyBase::SetMass(float mass) {
    // Finiteness is tested first because std::max would let a NaN through. A mass of 0, -5 or
    // infinity becomes 0.0001.
    _mass = std::isfinite(mass) ? std::max(mass, LeastMass) : LeastMass;
}

void BodyBase::WakeUp() {
    _sleeping = false;
    _disturbed = true;
}

Pose BodyBase::PhysicsPose() const {
    return _smoother.TruePose(GetTransform());
}

int BodyBase::HierarchyDepth() const {
    int depth = 0;
    for (Ref<Transform> above = GetTransform().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

void BodyBase::OnEnable() {
    // The _mass field is also exposed through Describe, so its value passes through the lower
    // bound again before the body joins.
    SetMass(_mass);
    _serial = NextPhysicsSerial();
    WakeUp();
    RefreshColliders();
}

void BodyBase::OnDisable() {
    _serial = 0;
    _smoother = {};
    RefreshColliders();
}

void BodyBase::Teleport(const Pose& pose) {
    _smoother = {};
    GetTransform().SetPose(pose);
    WakeUp();
}

void BodyBase::Advance(const Pose& pose) {
    _smoother.Move(GetTransform(), pose);
    World::Get<Smoothing>().Add(*this);
}

void BodyBase::RefreshColliders() {
    const auto refresh = [](Component& component) {
        // Returning false keeps the search going past each match.
        if (auto* collider = dynamic_cast<ColliderBase*>(&component)) collider->ChangedForm();
        return false;
    };
    GetSceneObject().FindComponentBelow(refresh, Search::ActiveOnly);
}

void BodyBase::RejoinColliders() {
    for (const Ref<ColliderBase>& collider : GetSceneObject().GetComponentsInChildren<ColliderBase>()) {
        if (!collider || !collider->IsActiveAndEnabled() || !collider->IsPartOf(*this)) continue;
        collider->OnDisable();
        // Switching off can run handlers that destroy, disable or re-enable the collider, so it is
        // switched on only if it is still there, active and without a serial.
        if (collider && collider->IsActiveAndEnabled() && collider->Serial() == 0) collider->OnEnable();
    }
}

}  // namespace Korvel
