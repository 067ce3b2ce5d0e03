#pragma once

#include "engine/physics2d/box2d/box2d.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel {

/// One body in Box2D's world: a `RigidBody2D`'s, or a static one for a lone collider. The colliders and joints on it
/// share it, so that it outlives them.
class Actor2D {
public:
    /// `ground` is the fixed body that frozen axes are tied to.
    Actor2D(b2Body& ground, const Ref<RigidBody2D>& body);
    ~Actor2D();
    Actor2D(const Actor2D&) = delete;
    Actor2D& operator=(const Actor2D&) = delete;

    const Ref<RigidBody2D>& Body() const { return _body; }
    b2Body& Rigid() const { return _rigid; }

    /// Jumps there, unless it is there already.
    void Place(const Pose& pose);
    /// Takes on the body's pose and settings.
    void Sync();
    void ShapesChanged();
    float Inertia() { return UnitMass().I * _body->Mass(); }

    /// Before a step: hands Box2D the body's velocities, forces and pending moves.
    void Push();
    /// After it: hands the body the result.
    void Pull();

private:
    /// For a mass of 1, with the inertia about the centre of mass.
    const b2MassData& UnitMass();
    void ApplyMass();
    void FreezeAxes();
    void Unfreeze();
    void PushMove();

    b2Body& _ground;
    b2Body& _rigid;
    Ref<RigidBody2D> _body;
    std::optional<Pose> _pose;
    std::optional<b2MassData> _unitMass;
    float _appliedMass = 0;
    BodyConstraints2D _constraints = BodyConstraints2D::None;
    b2Joint* _freezer = nullptr;
    bool _isCarried = false;  ///< By `MovePosition`, in this step.
    bool _isTurned = false;
};

}  // namespace Korvel
