#pragma once

#include "animation/curve.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::Core::Components {

/// What a movement module does with a body that runs off either end of its path.
enum class MovementMode { Normal = 0, Loop = 1, ContinueFromEnd = 2, ResetOnFinish = 3 };

/// A 2D pose over time: a position and, optionally, an angle in degrees.
struct PoseCurve {
    static void Describe(Fields<PoseCurve>& fields);

    /// Gives a curve without keys empty curves, and readies all three to evaluate.
    void EnsureData();
    Vector2 PositionAt(float time) const { return {x.Evaluate(time), y.Evaluate(time)}; }

    Animation::Curve x;
    Animation::Curve y;
    Animation::Curve angle;
    bool hasAngle = false;
    float duration = 2;  ///< Seconds from one end to the other.
};

/// One body that a movement module drives.
struct MovingObject {
    float time = 0;  ///< Seconds along the curve.
    Ref<RigidBody2D> body;
    float velocity = 0;    ///< Play rate: the time advances by this much per second.
    bool updated = false;  ///< Driven in the latest step, so it must be brought to rest when it stops.
    Vector2 offset;        ///< Added to the curve's position; it grows with each pass in `ContinueFromEnd`.
};

/// A level component that moves bodies along a pose curve placed at its own pose.
class BaseMovementData : public WiredComponent, public IRotationOwner {
public:
    static void Describe(Fields<BaseMovementData>& fields);

    void Start(const InitArgs& args) override;

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    /// Where the curve puts a body at `time`, in the level's plane.
    Vector2 EvaluatePosition(float time, Vector2 offset) const;
    float EvaluateAngle(float time) const { return poseCurve.angle.Evaluate(time) + _cachedAngle; }

    PoseCurve poseCurve;

protected:
    void EnsureData() { poseCurve.EnsureData(); }
    /// Puts the body where its time and offset say, at once. A slot without a body stays empty.
    void UpdatePose(const MovingObject& object) const;

    Quaternion _rotation = Quaternion::Identity();
    float _cachedAngle = 0;  ///< The turn of `_rotation` in the plane, in degrees.
};

/// The definition base of the movement modules, and the pose arithmetic that they share.
template <class T>
struct BaseMovementModule : ComponentDefinitionOf<T> {
    using Mode = MovementMode;
    using PoseCurve = Components::PoseCurve;
    using MovingObject = Components::MovingObject;
    using BaseData = BaseMovementData;

    /// The angle of the turned x axis in the xy plane, in degrees.
    static float ConvertToAngle(Quaternion rotation);
};

float ConvertToPlanarAngle(Quaternion rotation);

template <class T>
float BaseMovementModule<T>::ConvertToAngle(Quaternion rotation) {
    return ConvertToPlanarAngle(rotation);
}

}  // namespace Korvel::Core::Components
