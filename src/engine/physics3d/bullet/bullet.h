#pragma once

// Private to this folder. Bullet's double-precision build is used: in single precision, sweeping a small capsule over
// a long road gives normals noisy enough to steer it.
#define BT_USE_DOUBLE_PRECISION
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace Korvel {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quaternion q = pose.rotation.Normalized();
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    const Vector3 axis = FromBullet(btVector3(q.x(), q.y(), q.z()));
    return {FromBullet(transform.getOrigin()), {axis.x, axis.y, axis.z, static_cast<float>(q.w())}};
}
inline btTransform Translation(const btVector3& position) {
    return btTransform(btMatrix3x3::getIdentity(), position);
}

}  // namespace Korvel
