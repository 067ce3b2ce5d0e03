/*
 * Places moving bodies along a curve that is authored in the component's own frame.
 * `EvaluatePosition` turns a curve point into a world position, and `UpdatePose` applies it to a
 * body.
 */
#include "components/movement/base_movement_module.h"

#include <cmath>

#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel::Core::Components {

void PoseCurve::Describe(Fields<PoseCurve>& fields) {
    fields.Add("x", &PoseCurve::x)
        .Add("y", &PoseCurve::y)
        .Add("angle", &PoseCurve::angle)
        .Add("hasAngle", &PoseCurve::hasAngle)
        .Add("duration", &PoseCurve::duration);
}

void PoseCurve::EnsureData() {
    // A curve without keys drops the others too; each then gets its own empty key array.
    if (!x.IsValid()) x = y = angle = Animation::Curve();
    for (Animation::Curve* curve : {&x, &y, &angle}) {
        if (!curve->IsValid()) *curve = Animation::Curve::New();
        curve->EnsureInit();
    }
}

void BaseMovementData::Describe(Fields<BaseMovementData>& fields) {
    fields.Base<BaseComponent>()
        .Add("poseCurve", &BaseMovementData::poseCurve)
        .Add("_connections", &BaseMovementData::_connections)
        .Add("_rotation", &BaseMovementData::_rotation);
}

void BaseMovementData::Start(const InitArgs&) {
    // Taken once, so a later change of `_rotation` is not reflected here.
    _cachedAngle = ConvertToPlanarAngle(_rotation);
}

Vector2 BaseMovementData::EvaluatePosition(float time, Vector2 offset) const {
    const Vector2 point = poseCurve.PositionAt(time) + offset;
    // The offset is turned along with the path, while `position` is added afterwards. With a
    // quarter turn about z, curve point (1, 0), offset (1, 0) and position (5, 5), the sum (2, 0)
    // turns to (0, 2) and lands on (5, 7).
    return (_rotation * Vector3(point)).XY() + position.XY();
}

void BaseMovementData::UpdatePose(const MovingObject& object) const {
    if (!object.body) return;
    object.body->SetPosition(EvaluatePosition(object.time, object.offset));
    // Without an angle curve the body keeps its own rotation.
    if (poseCurve.hasAngle) object.body->SetRotation(EvaluateAngle(object.time));
}

float ConvertToPlanarAngle(Quaternion rotation) {
    const Vector3 x = rotation * Vector3::Right();
    // Measures where the turned x axis points in the xy plane, from -180 to 180 degrees. A half
    // turn about y also gives 180, as x then points left.
    return std::atan2(x.y, x.x) * Math::Rad2Deg;
}

}  // namespace Korvel::Core::Components
