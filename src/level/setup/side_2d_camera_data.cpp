/*
 * Names the camera's settings for `Fields` and works out where its centre point is. A centre
 * object takes precedence over the fixed position, so `SetPosition` has to drop the object for its
 * value to show.
 */
#include "level/setup/side_2d_camera_data.h"

#include "engine/scene/transform.h"

namespace Korvel {

void Side2DCameraData::CenterData::Describe(Fields<CenterData>& fields) {
    fields.Add("_centerObject", &CenterData::_centerObject).Add("_pos", &CenterData::_pos);
}

Vector3 Side2DCameraData::CenterData::Position() const {
    // `_pos` isn't updated while an object leads, so once the object is gone the centre goes back
    // to the position last set.
    return _centerObject ? _centerObject->Position() : _pos;
}

void Side2DCameraData::CenterData::SetPosition(Vector3 position) {
    _pos = position;
    _centerObject = nullptr;
}

// `modifiers` has no entry here, though `Clone` copies it with the rest.
void Side2DCameraData::Describe(Fields<Side2DCameraData>& fields) {
    fields.Add("maxZOffset", &Side2DCameraData::maxZOffset)
        .Add("snapGround", &Side2DCameraData::snapGround)
        .Add("snapBreakOffset", &Side2DCameraData::snapBreakOffset)
        .Add("maxHorizonralOffsetRate", &Side2DCameraData::maxHorizonralOffsetRate)
        .Add("followForce", &Side2DCameraData::followForce)
        .Add("zOffset", &Side2DCameraData::zOffset)
        .Add("movementRate", &Side2DCameraData::movementRate)
        .Add("verticalOffset", &Side2DCameraData::verticalOffset)
        .Add("horizontalOffset", &Side2DCameraData::horizontalOffset)
        .Add("verticalOffsetAir", &Side2DCameraData::verticalOffsetAir)
        .Add("centerData", &Side2DCameraData::centerData);
}

}  // namespace Korvel
